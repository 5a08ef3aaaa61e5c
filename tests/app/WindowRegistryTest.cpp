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
    explicit FormA(AppContext& context)
        : ManagedWindow<QWidget>(context), box(new QLineEdit(this)) {}
    QLineEdit* box;

  protected:
    void onOpened() override { record("load A"); }
    void onClosing() override { record("unload A"); }
};

class FormB final : public ManagedWindow<QWidget> {
  public:
    using ManagedWindow<QWidget>::ManagedWindow;

  protected:
    void onOpened() override { record("load B"); }
    // Asks for A's unload, which in turn may ask for B's: that must have no effect.
    void onClosing() override {
        record("unload B");
        m_context.forms().unload<FormA>();
        m_context.forms().unload(*this);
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
        app.forms().show<FormB>();
        app.forms().get<FormA>();
        app.forms().show<FormB>();
        QCOMPARE(app.forms().loadedInOrder().size(), std::size_t{2});
        QCOMPARE(app.forms().loadedInOrder()[0],
                 static_cast<RegisteredWindow*>(app.forms().find<FormB>()));
        QCOMPARE(m_events, (std::vector<std::string>{"load B", "load A"}));
        QVERIFY(app.forms().find<FormB>()->isVisible());
        QVERIFY(!app.forms().find<FormA>()->isVisible());
    }

    void hideKeepsStateAndUnloadDiscardsIt() {
        testing::TestApp app;
        FormA& a = app.forms().show<FormA>();
        QTest::keyClicks(a.box, QStringLiteral("kept"));
        a.hide();
        QCOMPARE(app.forms().show<FormA>().box->text(), QStringLiteral("kept"));
        app.forms().get<FormB>();
        app.forms().unload<FormA>();
        testing::flushDeletes();
        QVERIFY(!app.forms().isLoaded<FormA>());
        QCOMPARE(app.forms().get<FormA>().box->text(), QString());
        QCOMPARE(m_events, (std::vector<std::string>{"load A", "load B", "unload A", "load A"}));
    }

    void closeBoxUnloadsAndTheLastUnloadEndsTheProgram() {
        testing::TestApp app;
        app.forms().show<FormA>();
        app.forms().show<FormB>().close();
        QVERIFY(!app.forms().isLoaded<FormB>());
        QVERIFY(!app.forms().isLoaded<FormA>());
        QVERIFY(app.programEnded());
        QCOMPARE(m_events, (std::vector<std::string>{"load A", "load B", "unload B", "unload A"}));
    }

  private:
    std::vector<std::string> m_events;
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::WindowRegistryTest)
#include "WindowRegistryTest.moc"
