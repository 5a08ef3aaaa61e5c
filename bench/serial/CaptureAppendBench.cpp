// Cost of one capture append to a box that already holds 1 MB of gauge lines and to one that
// holds the bound, where every append also drops the oldest lines.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/AppContext.h"
#include "platform/NoRegistrySystemInfo.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtMousePointer.h"
#include "serial/frmComm.h"

namespace {

using namespace tavmeli;

// A port that is always open and has nothing to read: the benchmark feeds the box directly.
class QuietPort final : public SerialPort {
  public:
    bool setCommPort(int) override { return true; }
    int commPort() const override { return 1; }
    bool setSettings(const QString&) override { return true; }
    QString settings() const override { return QStringLiteral("4800,N,8,1"); }
    bool setHandshaking(int) override { return true; }
    int handshaking() const override { return 0; }
    bool open() override { return true; }
    bool close() override { return true; }
    bool isOpen() const override { return true; }
    QString readAll() override { return {}; }
    QString deviceName() const override { return QStringLiteral("none"); }
    QString errorText() const override { return {}; }
};

class QuietPorts final : public SerialPorts {
  public:
    std::unique_ptr<SerialPort> create() override { return std::make_unique<QuietPort>(); }
};

// 58 characters and CR LF: eight of them make the 480 characters one second brings at 4800 baud.
const QString kLine =
    QStringLiteral("ID:01 TIME:20/11/2009 09:29:00 P(dBar)= 3.487 D(m)= 3.152\r\n");

QString gaugeText(std::size_t characters) {
    QString text;
    text.reserve(static_cast<qsizetype>(characters + kLine.size()));
    while (static_cast<std::size_t>(text.size()) + kLine.size() <= characters) {
        text += kLine;
    }
    return text;
}

void appendOneRead(benchmark::State& state, std::size_t held) {
    QtMessageBoxes messages(QStringLiteral("Tavmeli"));
    QtMousePointer pointer;
    QtLocaleInfo locale;
    QtFileDialogs fileDialogs;
    QuietPorts ports;
    NoRegistrySystemInfo systemInfo;
    AppContext context(
        Platform{messages, pointer, locale, fileDialogs, ProgramInfo{}, systemInfo, ports}, [] {});
    frmComm& form = context.forms().show<frmComm>();
    // The document counts a CR LF as one character; fill it to the wanted count.
    const std::size_t lines = held / static_cast<std::size_t>(kLine.size() - 1);
    form.appendRead(gaugeText(lines * static_cast<std::size_t>(kLine.size())).chopped(2));
    QCoreApplication::processEvents();
    const QString read = gaugeText(480);
    for (auto _ : state) {
        form.appendRead(read);
        QCoreApplication::processEvents();
    }
    state.counters["held"] = static_cast<double>(form.Text1->document()->characterCount());
}

void BM_AppendToOneMegabyte(benchmark::State& state) {
    appendOneRead(state, std::size_t{1024} * 1024);
}
void BM_AppendAtTheBound(benchmark::State& state) {
    appendOneRead(state, kCaptureKeptCharacters);
}

BENCHMARK(BM_AppendToOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendAtTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
