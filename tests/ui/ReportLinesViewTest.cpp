// The report lines box driven as an operator drives it: keys, typed text, clicks, the wheel and
// the clipboard, with the text read back as the slicing reads it.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "support/WidgetLookup.h"
#include "ui/ReportLinesView.h"

using tavmeli::testing::child;
using namespace std::string_literals;

namespace tavmeli {

namespace {

// A window holding the box and a line edit after it in the tab order.
class BoxWindow {
  public:
    // The window is shown before the box gets its text and the focus. The tests then count on a
    // caret at the very start of the text: those that type at once expect their characters in
    // front of the first line.
    explicit BoxWindow(std::string text) {
        auto* box = new ReportLinesView(&m_window);
        box->setObjectName(QStringLiteral("TextEdit"));
        box->setAccessibleName(QStringLiteral("Report data lines"));
        QFont fixed(QStringLiteral("Monospace"), 9);
        fixed.setStyleHint(QFont::TypeWriter);
        box->setFont(fixed);
        auto* after = new QLineEdit(&m_window);
        after->setObjectName(QStringLiteral("after"));
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(box);
        layout->addWidget(after);
        m_window.resize(600, 160);
        m_window.show();
        box->setText(std::move(text));
        box->setFocus();
    }
    // Looks the box up by the object name the constructor gave it, so the two strings must stay
    // the same.
    ReportLinesView& box() { return child<ReportLinesView>(m_window, "TextEdit"); }
    QWidget& window() { return m_window; }
    // The text comes back as std::string bytes with its CR LF line breaks, so expected values must
    // spell out "\r\n" even though the clipboard and the screen reader interface show a break as
    // "\n".
    std::string text() { return box().lines().wholeText(); }

  private:
    QWidget m_window;
};

using Action = std::function<void(QWidget&)>;

// Nothing is pressed here. The returned closure holds copies of its arguments, so it can sit in a
// data row and run later, when the test plays the row's actions on its own box.
Action press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1) {
    return [=](QWidget& box) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&box, key, modifiers);
        }
    };
}
Action type(const QString& text) {
    return [=](QWidget& box) { QTest::keyClicks(&box, text); };
}
// Hands the character over as the event's text with an unknown key code, so it reaches the box
// even when it is outside Latin-1 and no key stands for it.
Action typeCharacter(const QString& character) {
    return [=](QWidget& box) {
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, character, {});
    };
}
// Fills the clipboard when the action runs, not while the data table is being built, so a later
// row cannot overwrite what an earlier one is about to paste.
Action clipboardHolds(const QString& text) {
    return [=](QWidget&) { QGuiApplication::clipboard()->setText(text); };
}

// What a screen reader is told while it lives: each text update and caret move.
struct Announcements {
    // Qt takes a plain function pointer as its update handler, so the lambda can capture nothing
    // and finds the object through s_current. That allows one live instance at a time.
    Announcements() {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::TextUpdated) {
                // An update is written as position, removed text and inserted text: "b" deleted at
                // offset 9 reads "9 -b +". The last two go in with one arg() call, so a "%" in the
                // removed text is not taken for a place marker.
                const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
                s_current->updates.append(QStringLiteral("%1 -%2 +%3")
                                              .arg(update->changePosition())
                                              .arg(update->textRemoved(), update->textInserted()));
            } else if (event->type() == QAccessible::TextCaretMoved) {
                s_current->carets.append(
                    static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            }
        });
    }
    // Puts back the handler that was there before, so no later event is written through s_current
    // to an object that is gone.
    ~Announcements() { QAccessible::installUpdateHandler(m_previous); }
    // A copy's destructor would put the old handler back while the first object still listens.
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    QStringList updates;
    QList<int> carets;
    static inline Announcements* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// Each row is 32 bytes with its CR LF, so the text takes 32,000,000 bytes; reserving them first
// avoids growing the string again and again. The text ends in a line break, which gives the box
// one more, empty line.
std::string millionLines() {
    const std::string row = "1234.00 > 1234.50      12345.6\r\n";
    std::string text;
    text.reserve(row.size() * 1'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        text += row;
    }
    return text;
}

}  // namespace

// Each test builds its own BoxWindow, so no text, caret or undo history passes from one to the
// next. The clipboard is shared, so a test that pastes fills it first.
class ReportLinesViewTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void editsGiveTheTextBack_data() {
        QTest::addColumn<std::string>("start");
        QTest::addColumn<QList<Action>>("actions");
        QTest::addColumn<std::string>("expected");
        // Two lines of seven characters, and a third, empty one after the last CR LF; Ctrl+End
        // goes to that third line.
        const std::string two = "1>2  10\r\n3>4  20\r\n";
        const auto ctrl = Qt::ControlModifier;
        const auto shift = Qt::ShiftModifier;
        // The s suffix keeps the value a std::string, which is the column's type; QtTest would
        // store a plain literal as a QString, and the types would not match.
        QTest::newRow("typing at the line's end")
            << two << QList<Action>{press(Qt::Key_End), type("5")} << "1>2  105\r\n3>4  20\r\n"s;
        // At column 0 one Backspace takes out the CR and the LF together, so "1>2  10" and "3>4
        // 20" become one line.
        QTest::newRow("backspace joins the line before")
            << two << QList<Action>{press(Qt::Key_Down), press(Qt::Key_Backspace)}
            << "1>2  103>4  20\r\n"s;
        QTest::newRow("return splits the line")
            << two << QList<Action>{press(Qt::Key_Right, {}, 3), press(Qt::Key_Return)}
            << "1>2\r\n  10\r\n3>4  20\r\n"s;
        QTest::newRow("delete at a line's end joins the next")
            << two << QList<Action>{press(Qt::Key_End), press(Qt::Key_Delete)}
            << "1>2  103>4  20\r\n"s;
        // Shift+End selects up to the line break but not the break itself, so "x" stays on a line
        // of its own.
        QTest::newRow("typing replaces a Shift selection")
            << two << QList<Action>{press(Qt::Key_End, shift), type("x")} << "x\r\n3>4  20\r\n"s;
        QTest::newRow("Ctrl+A and Delete empty the box")
            << two << QList<Action>{press(Qt::Key_A, ctrl), press(Qt::Key_Delete)} << ""s;
        // Shift+Down selects the first line with its break. Ctrl+End then drops the selection and
        // goes to the empty last line, where the paste adds a whole line ending in CR LF.
        QTest::newRow("copied lines pasted at the end")
            << two
            << QList<Action>{press(Qt::Key_Down, shift), press(Qt::Key_C, ctrl),
                             press(Qt::Key_End, ctrl), press(Qt::Key_V, ctrl)}
            << "1>2  10\r\n3>4  20\r\n1>2  10\r\n"s;
        QTest::newRow("cut lines")
            << two << QList<Action>{press(Qt::Key_Down, shift), press(Qt::Key_X, ctrl)}
            << "3>4  20\r\n"s;
        // U+20AC has no Latin-1 byte and turns into "?", while U+00E9 is kept as the single byte
        // E9. The expected literal is split after \xe9 because the "1" that follows would
        // otherwise be read as part of the hex escape.
        QTest::newRow("a pasted CR LF breaks the line, a non-Latin-1 character becomes ?")
            << two
            << QList<Action>{clipboardHolds(QStringLiteral("a\u20acb\r\nc\u00e9")),
                             press(Qt::Key_V, ctrl)}
            << "a?b\r\nc\xe9"
               "1>2  10\r\n3>4  20\r\n"s;
        // Unlike a paste, typing leaves no "?" behind: the first character adds nothing, and only
        // the second one's byte E9 goes in.
        QTest::newRow("a typed non-Latin-1 character is refused")
            << two
            << QList<Action>{typeCharacter(QStringLiteral("\u20ac")), typeCharacter("\u00e9")}
            << "\xe9"
               "1>2  10\r\n3>4  20\r\n"s;
        // One Ctrl+Z takes back only the Return, the last edit: the line break goes and the typed
        // "ab" stays.
        QTest::newRow("undo takes back the typed word")
            << two << QList<Action>{type("ab"), press(Qt::Key_Return), press(Qt::Key_Z, ctrl)}
            << "ab1>2  10\r\n3>4  20\r\n"s;
        // The first undo removes the line break and the second goes on into the typed letters. The
        // redo brings back what the second took, but not the break, so the text ends as in the row
        // before.
        QTest::newRow("undo twice, redo once")
            << two
            << QList<Action>{type("ab"), press(Qt::Key_Return), press(Qt::Key_Z, ctrl, 2),
                             press(Qt::Key_Z, ctrl | shift)}
            << "ab1>2  10\r\n3>4  20\r\n"s;
        // End puts the caret at column 6, and "ab" has only two. The second Down must return to
        // column 6; had the column been cut to 2 on the way, the result would be "abXcdef".
        QTest::newRow("up and down keep the column over a shorter line")
            << "abcdef\r\nab\r\nabcdef"s
            << QList<Action>{press(Qt::Key_End), press(Qt::Key_Down, {}, 2), type("X")}
            << "abcdef\r\nab\r\nabcdefX"s;
        QTest::newRow("Ctrl+Home after Ctrl+End")
            << two << QList<Action>{press(Qt::Key_End, ctrl), press(Qt::Key_Home, ctrl), type("0")}
            << "01>2  10\r\n3>4  20\r\n"s;
        QTest::newRow("Shift+Left from a line's start selects its line break")
            << two
            << QList<Action>{press(Qt::Key_Down), press(Qt::Key_Left, shift), press(Qt::Key_Delete)}
            << "1>2  103>4  20\r\n"s;
        // From column 0 the caret passes "1>2" and both blanks and stops at column 5, before "10".
        QTest::newRow("Ctrl+Right moves to the next word")
            << two << QList<Action>{press(Qt::Key_Right, ctrl), type("|")}
            << "1>2  |10\r\n3>4  20\r\n"s;
    }
    void editsGiveTheTextBack() {
        QFETCH(std::string, start);
        QFETCH(QList<Action>, actions);
        QFETCH(std::string, expected);
        BoxWindow window(start);
        for (const Action& action : actions) {
            action(window.box());
        }
        QCOMPARE(window.text(), expected);
    }

    void clicksPlaceTheCaretAndDragsSelect() {
        BoxWindow window("1>2  10\r\n3>4  20\r\n"s);
        ReportLinesView& box = window.box();
        QWidget* viewport = box.viewport();
        // Two pixels left of the middle keep the click on the character's left half, so the caret
        // belongs before column 3 and not after it.
        const QPoint third = box.characterRect({1, 3}).center() - QPoint(2, 0);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, third);
        QCOMPARE(box.caret(), (TextPosition{1, 3}));
        QTest::mousePress(viewport, Qt::LeftButton, {}, box.characterRect({0, 1}).topLeft());
        QTest::mouseMove(viewport, box.characterRect({1, 2}).topLeft());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, box.characterRect({1, 2}).topLeft());
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(">2  10\n3>"));
        // Column 5 is the "2" of "20". The double click selects that word, the first 9 replaces it
        // and the second follows.
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, box.characterRect({1, 5}).center());
        QTest::keyClicks(&box, "99");
        QCOMPARE(window.text(), "1>2  10\r\n3>4  99\r\n"s);
    }

    void tabMovesTheFocusOn() {
        BoxWindow window("a\r\n"s);
        window.box().setFocus();
        // Asks the window for its focus widget, not the application, so the answer does not depend
        // on the window being the active one.
        QCOMPARE(window.window().focusWidget(), &window.box());
        QTest::keyClick(&window.box(), Qt::Key_Tab);
        QCOMPARE(window.window().focusWidget(), &child<QLineEdit>(window.window(), "after"));
        QCOMPARE(window.text(), "a\r\n"s);
    }

    // A million lines are set at once; the wheel, Ctrl+End and typing at the end act on them.
    void aMillionLinesScrollAndEdit() {
        BoxWindow window(millionLines());
        ReportLinesView& box = window.box();
        QCOMPARE(box.lines().lineCount(), std::size_t{1'000'001});
        const int rows = box.shownRows();
        // At the end of the scroll range the last line is in the bottom row: with 8 rows shown,
        // the highest first line would be 999,993.
        QCOMPARE(box.verticalScrollBar()->maximum(), 1'000'001 - rows);
        // An angle delta of -120 is one notch of the wheel towards the user, which scrolls down.
        QWheelEvent wheel(QPointF(20, 20), box.viewport()->mapToGlobal(QPointF(20, 20)), {},
                          QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box.viewport(), &wheel);
        QVERIFY(box.firstShownLine() > 0);
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box.firstShownLine(), std::size_t{1'000'001} - static_cast<std::size_t>(rows));
        QTest::keyClicks(&box, "9 > 10  1");
        QTest::keyClick(&box, Qt::Key_PageUp);
        QCOMPARE(box.caret().line, std::size_t{1'000'000} - static_cast<std::size_t>(rows - 1));
        QCOMPARE(box.lines().line(1'000'000), "9 > 10  1");
        QCOMPARE(box.lines().line(999'999), "1234.00 > 1234.50      12345.6");
    }

    // The caret stays on screen on a line longer than the box; the whole line is read back.
    void aLongLineFollowsTheCaret() {
        std::string longLine(1024 * 1024, 'x');
        BoxWindow window("1 > 2\r\n" + longLine + "\r\n");
        ReportLinesView& box = window.box();
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_End);
        // The caret is now after 1,048,576 characters, so the box must have scrolled sideways to
        // show it.
        QVERIFY(box.firstShownColumn() > 0);
        QVERIFY(box.viewport()->rect().contains(box.characterRect(box.caret()).topLeft()));
        QTest::keyClicks(&box, "!");
        QTest::keyClick(&box, Qt::Key_Home);
        QCOMPARE(box.firstShownColumn(), std::size_t{0});
        QCOMPARE(window.text(), "1 > 2\r\n" + longLine + "!\r\n");
    }

    // Qt tells assistive technology only while an accessibility bus listens: run with
    // QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a display with an AT-SPI bus (the offscreen platform
    // has none).
    void editsAndCaretMovesAreAnnounced() {
        if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
            QSKIP("no accessibility bus");
        }
        BoxWindow window("1>2  10\r\n3>4  20\r\n"s);
        ReportLinesView& box = window.box();
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60000);
        // Made only after the window is set up, so the events of setting the text are not among
        // those compared below.
        const Announcements told;
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClicks(&box, "ab");
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(told.updates, (QStringList{QStringLiteral("8 - +a"), QStringLiteral("9 - +b"),
                                            QStringLiteral("9 -b +"), QStringLiteral("9 - +b")}));
        // Five key presses give six caret moves: 8 for Down, 9 and 10 for the letters, then 9, 9
        // and 10 for the Backspace and the undo together.
        QCOMPARE(told.carets, (QList<int>{8, 9, 10, 9, 9, 10}));
    }

    // The context menu offers what the keys do; Paste from it puts the clipboard at the caret.
    void theContextMenuPastes() {
        BoxWindow window("1>2\r\n"s);
        ReportLinesView& box = window.box();
        QGuiApplication::clipboard()->setText(QStringLiteral("0"));
        QStringList offered;
        // Queued before the menu is asked for, because the menu holds up sendEvent below until it
        // is closed; this runs meanwhile and finds it as the active popup.
        QTimer::singleShot(0, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    // With nothing edited and nothing selected, Undo, Redo, Cut and Copy must be
                    // marked "(off)".
                    offered.append(action->text() + (action->isEnabled() ? "" : " (off)"));
                }
            }
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("&Paste")) {
                    action->trigger();
                }
            }
            // Lets sendEvent return; without it the test would wait on the open menu.
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  box.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box.viewport(), &request);
        // Each entry with a mnemonic of its own.
        QCOMPARE(offered, (QStringList{"&Undo (off)", "&Redo (off)", "Cu&t (off)", "&Copy (off)",
                                       "&Paste", "Select &All"}));
        QCOMPARE(window.text(), "01>2\r\n"s);
    }

    // Characters, words (between blanks) and lines at, before and after an offset, as a screen
    // reader steps through the text; -1 where there is none.
    void screenReadersStepThroughTheText_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const int character = QAccessible::CharBoundary;
        const int word = QAccessible::WordBoundary;
        const int line = QAccessible::LineBoundary;
        // Starts count from 0 and ends are exclusive: "1>2  10" is 0 to 7, its break 7 to 8, and
        // "3>4  20" is 8 to 15.
        QTest::newRow("character") << "at" << 2 << character << "2" << 2 << 3;
        QTest::newRow("a line break") << "at" << 7 << character << "\n" << 7 << 8;
        QTest::newRow("nothing before the start") << "before" << 0 << character << "" << -1 << -1;
        QTest::newRow("word") << "at" << 6 << word << "10" << 5 << 7;
        // A blank gives an empty range at the offset itself, 4 to 4, and not the -1 that means
        // there is nothing in that direction.
        QTest::newRow("a blank is no word") << "at" << 4 << word << "" << 4 << 4;
        QTest::newRow("word before") << "before" << 5 << word << "1>2" << 0 << 3;
        QTest::newRow("word after") << "after" << 0 << word << "10" << 5 << 7;
        QTest::newRow("word after, on the next line") << "after" << 5 << word << "3>4" << 8 << 11;
        QTest::newRow("line after") << "after" << 2 << line << "3>4  20" << 8 << 15;
        QTest::newRow("line before") << "before" << 10 << line << "1>2  10" << 0 << 7;
        QTest::newRow("no line before the first") << "before" << 3 << line << "" << -1 << -1;
    }
    void screenReadersStepThroughTheText() {
        QFETCH(QString, where);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        BoxWindow window("1>2  10\r\n3>4  20\r\n"s);
        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(&window.box())->textInterface();
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        int gotStart = 0;
        int gotEnd = 0;
        const QString got = where == "at" ? read->textAtOffset(offset, type, &gotStart, &gotEnd)
                            : where == "before"
                                ? read->textBeforeOffset(offset, type, &gotStart, &gotEnd)
                                : read->textAfterOffset(offset, type, &gotStart, &gotEnd);
        QCOMPARE(got, text);
        QCOMPARE(std::pair(gotStart, gotEnd), std::pair(start, end));
    }

    void screenReadersReadTheLines() {
        BoxWindow window("1>2  10\r\n3>4  20\r\n"s);
        ReportLinesView& box = window.box();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Report data lines"));
        QVERIFY(face->state().editable && face->state().multiLine);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text != nullptr);
        // 7 + 1 + 7 + 1: each CR LF counts as one character here, though the box's text is 18
        // bytes long.
        QCOMPARE(text->characterCount(), 16);
        QCOMPARE(text->text(5, 11), QStringLiteral("10\n3>4"));
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(10, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("3>4  20"));
        QCOMPARE(std::pair(start, end), std::pair(8, 15));
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        // Down puts the caret at offset 8 and the two Shift+Right move it to 10, leaving 8 to 10
        // selected.
        QCOMPARE(text->cursorPosition(), 10);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(8, 10));
        text->setCursorPosition(3);
        QCOMPARE(box.caret(), (TextPosition{0, 3}));
        QCOMPARE(text->offsetAtPoint(box.viewport()->mapToGlobal(
                     box.characterRect({1, 4}).center() - QPoint(2, 0))),
                 12);
    }
};

}  // namespace tavmeli

// Supplies main(), which creates the application object and runs the private slots as tests. The
// .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tavmeli::ReportLinesViewTest)
#include "ReportLinesViewTest.moc"
