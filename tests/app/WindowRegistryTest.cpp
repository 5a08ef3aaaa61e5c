/*
 * Tests how the window registry loads, shows, hides, closes and remakes windows. Small window
 * classes record their opening and closing through record(), and each test compares the recorded
 * order with the one it expects. The list belongs to the test object: init() empties it and points
 * g_events at it before each test, and cleanup() takes the pointer away again.
 */
#include <QLineEdit>
#include <QtTest>

#include "app/ManagedWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// Null outside a running test, when record() drops the event.
std::vector<std::string>* g_events = nullptr;

void record(const std::string& event) {
    if (g_events) {
        g_events->push_back(event);
    }
}

class FirstWindow final : public ManagedWindow<QWidget> {
  public:
    // The text box lets a test tell a window that was kept from one made anew, whose box is empty.
    explicit FirstWindow(Application& app) : ManagedWindow<QWidget>(app) {
        (new QLineEdit(this))->setObjectName(QStringLiteral("box"));
    }

  protected:
    void onOpened() override { record("open A"); }
    void onClosing() override { record("close A"); }
};

class SecondWindow final : public ManagedWindow<QWidget> {
  public:
    using ManagedWindow<QWidget>::ManagedWindow;

  protected:
    void onOpened() override { record("open B"); }
    // Asks for A's close, which in turn may ask for B's: that must have no effect.
    void onClosing() override {
        // Recorded before the nested closes, so "close B" comes ahead of "close A".
        record("close B");
        m_app.windows().close<FirstWindow>();
        // Asks for the close already under way; a second "close B" in the list would show that it
        // was run twice.
        m_app.windows().close(*this);
    }
};

// A window that needs more than the application, so only a maker can make it.
class MadeWindow final : public ManagedWindow<QWidget> {
  public:
    // Records during construction, which shows that making comes before opening.
    MadeWindow(Application& app, const std::string& given) : ManagedWindow<QWidget>(app) {
        record("made with " + given);
    }

  protected:
    void onOpened() override { record("open M"); }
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
        app.windows().show<SecondWindow>();
        // instance() loads the window without showing it. The second show of B afterwards must
        // neither record another opening nor move B in the order.
        app.windows().instance<FirstWindow>();
        app.windows().show<SecondWindow>();
        QCOMPARE(app.windows().openInOrder().size(), std::size_t{2});
        QCOMPARE(app.windows().openInOrder()[0],
                 static_cast<RegisteredWindow*>(app.windows().find<SecondWindow>()));
        QCOMPARE(m_events, (std::vector<std::string>{"open B", "open A"}));
        QVERIFY(app.windows().find<SecondWindow>()->isVisible());
        QVERIFY(!app.windows().find<FirstWindow>()->isVisible());
    }

    void hideKeepsStateAndCloseDiscardsIt() {
        testing::TestApp app;
        FirstWindow& a = app.windows().show<FirstWindow>();
        QTest::keyClicks(&child<QLineEdit>(a, "box"), QStringLiteral("kept"));
        a.hide();
        QCOMPARE(child<QLineEdit>(app.windows().show<FirstWindow>(), "box").text(),
                 QStringLiteral("kept"));
        app.windows().instance<SecondWindow>();
        app.windows().close<FirstWindow>();
        // Carries out the deferred deletion, so that the next instance() is checked with the old
        // window gone.
        testing::flushDeletes();
        QVERIFY(!app.windows().isOpen<FirstWindow>());
        QCOMPARE(child<QLineEdit>(app.windows().instance<FirstWindow>(), "box").text(), QString());
        QCOMPARE(m_events, (std::vector<std::string>{"open A", "open B", "close A", "open A"}));
    }

    void closeBoxClosesAndTheLastCloseEndsTheProgram() {
        testing::TestApp app;
        app.windows().show<FirstWindow>();
        // QWidget's own close(), as the close box calls it, not the registry's. B takes A with it,
        // and with no window left the program ends.
        app.windows().show<SecondWindow>().close();
        QVERIFY(!app.windows().isOpen<SecondWindow>());
        QVERIFY(!app.windows().isOpen<FirstWindow>());
        QVERIFY(app.programEnded());
        QCOMPARE(m_events, (std::vector<std::string>{"open A", "open B", "close B", "close A"}));
    }

    void aMakerMakesEachOpeningOfItsTypeBeforeItOpens() {
        testing::TestApp app;
        int made = 0;
        app.windows().setMaker<MadeWindow>([&] {
            ++made;
            return new MadeWindow(app.application(), std::to_string(made));
        });
        app.windows().show<MadeWindow>();
        // The window is still open, so the maker is not called; only the opening after the close
        // raises the count to 2.
        app.windows().show<MadeWindow>();
        app.windows().close<MadeWindow>();
        testing::flushDeletes();
        app.windows().instance<MadeWindow>();
        QCOMPARE(m_events,
                 (std::vector<std::string>{"made with 1", "open M", "made with 2", "open M"}));
    }

  private:
    std::vector<std::string> m_events;
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::WindowRegistryTest)
#include "WindowRegistryTest.moc"
