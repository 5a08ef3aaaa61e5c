// The floor for Tavmeli's start: a bare Qt program that shows a frameless label of the splash's
// size. With TAVMELI_EXIT_AFTER_FIRST_FRAME=1 it ends as soon as its first frame is painted, as
// `tavmeli` does (bench/startup/time-starts.sh times both); without, it stays open, named on the
// accessibility bus, until it is ended (bench/atspi times both until their first window answers).
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The splash's size in pixels at 96 dots per inch (7350 x 4305 twips).
constexpr int kWidth = 490;
constexpr int kHeight = 287;

class FirstFrameLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (qEnvironmentVariableIntValue("TAVMELI_EXIT_AFTER_FIRST_FRAME") != 1) {
            return;
        }
        // Once the painted frame has been handed to the window system.
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstFrameLabel label(QStringLiteral("Tavmeli"));
    label.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    label.setFixedSize(kWidth, kHeight);
    label.setAccessibleName(QStringLiteral("Tavmeli"));
    label.show();
    return QApplication::exec();
}
