#include <QLineEdit>
#include <QtTest>

#include "app/ManagedWindow.h"
#include "support/FakeServices.h"

namespace tavmeli {
namespace {

std::vector<std::string>* g_events = nullptr;

void record(const std::string& event) {
    if (g_events) {
        g_events->push_back(event);
    }
}

class FormA final : public ManagedWindow<QWidget> {
  public:
    explicit FormA(Application& context)
        : ManagedWindow<QWidget>(context), box(new QLineEdit(this)) {}
    QLineEdit* box;

  protected:
    void onOpened() override { record("load A"); }
    void onClosing() override { record("close A"); }
};

class FormB final : public ManagedWindow<QWidget> {
  public:
    using ManagedWindow<QWidget>::ManagedWindow;

  protected:
    void onOpened() override { record("load B"); }
    // Asks for A's close, which in turn may ask for B's: that must have no effect.
    void onClosing() override {
        record("close B");
        m_app.windows().close<FormA>();
        m_app.windows().close(*this);
    }
};

}  // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        g_events = &m_events;
        m_events.clear();
    }
    void cleanup() { g_events = nullptr; }

    void showLoadsOnceAndKeepsLoadOrder() {
        testing::TestApp app;
        app.windows().show<FormB>();
        app.windows().instance<FormA>();
        app.windows().show<FormB>();
        QCOMPARE(app.windows().openInOrder().size(), std::size_t{2});
        QCOMPARE(app.windows().openInOrder()[0],
                 static_cast<RegisteredWindow*>(app.windows().find<FormB>()));
        QCOMPARE(m_events, (std::vector<std::string>{"load B", "load A"}));
        QVERIFY(app.windows().find<FormB>()->isVisible());
        QVERIFY(!app.windows().find<FormA>()->isVisible());
    }

    void hideKeepsStateAndUnloadDiscardsIt() {
        testing::TestApp app;
        FormA& a = app.windows().show<FormA>();
        QTest::keyClicks(a.box, QStringLiteral("kept"));
        a.hide();
        QCOMPARE(app.windows().show<FormA>().box->text(), QStringLiteral("kept"));
        app.windows().instance<FormB>();
        app.windows().close<FormA>();
        testing::flushDeletes();
        QVERIFY(!app.windows().isOpen<FormA>());
        QCOMPARE(app.windows().instance<FormA>().box->text(), QString());
        QCOMPARE(m_events, (std::vector<std::string>{"load A", "load B", "close A", "load A"}));
    }

    void closeBoxUnloadsAndTheLastUnloadEndsTheProgram() {
        testing::TestApp app;
        app.windows().show<FormA>();
        app.windows().show<FormB>().close();
        QVERIFY(!app.windows().isOpen<FormB>());
        QVERIFY(!app.windows().isOpen<FormA>());
        QVERIFY(app.programEnded());
        QCOMPARE(m_events, (std::vector<std::string>{"load A", "load B", "close B", "close A"}));
    }

  private:
    std::vector<std::string> m_events;
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::WindowRegistryTest)
#include "WindowRegistryTest.moc"
