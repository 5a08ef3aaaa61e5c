// The real message boxes: every line shown whole, and the focus back where it was once a box is
// answered.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "ui/QtMessageService.h"

namespace tavmeli {
namespace {

// Runs `look` on the box once it is shown, then presses its first button.
void whileShown(const std::function<void(QMessageBox&)>& look) {
    QTimer::singleShot(0, [look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 60000);
        look(*box);
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
}

}  // namespace

class QtMessageServiceTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyLineIsShownWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::newRow("import refusal")
            << "No valid data in Grid!"
            << "Line 16 of the report: \"2500,500\" could be read as two different numbers; "
               "nothing in the report tells whether its decimal sign is \".\" or \",\".";
        QTest::newRow("failed save")
            << "Error saving data "
            << "/home/operator/Documents/Accumulated Volume/survey 2011/lake.acv\n"
               "No space left on device.";
        QTest::newRow("open failure")
            << "There is an error opening the file"
            << "File: /home/operator/lake.acv\nLine 2: \"1.000\" could be read as two different "
               "numbers; nothing in the file tells whether its decimal sign is \".\" or \",\".";
    }
    // Each line of a box is as wide as it needs (up to most of the screen's width), so it is
    // neither wrapped nor cut off, and the box takes the height of all its lines.
    void everyLineIsShownWhole() {
        QFETCH(QString, text);
        QFETCH(QString, informative);
        QtMessageService service(QStringLiteral("Tavmeli"));
        bool looked = false;
        whileShown([&](QMessageBox& box) {
            looked = true;
            const QRect screen = box.screen()->availableGeometry();
            for (QLabel* label : box.findChildren<QLabel*>()) {
                // The icon's label holds no text.
                if (label->text().isEmpty() || !label->isVisible()) {
                    continue;
                }
                const int room = label->contentsRect().width();
                for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                    const int needed = label->fontMetrics().horizontalAdvance(line);
                    QVERIFY2(
                        needed <= room || room >= screen.width() / 2,
                        qPrintable(
                            QStringLiteral("%1 px for %2 px: %3").arg(room).arg(needed).arg(line)));
                }
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            }
            QVERIFY(screen.contains(box.frameGeometry()));
        });
        service.showWithInformativeText(text, informative, MessageButtons::Ok, MessageIcon::None);
        QVERIFY(looked);
    }

    // The window that was active when the box came up is active again afterwards, with the focus
    // on the control that had it.
    void theFocusReturnsToTheWindowThatRaisedTheBox() {
        QWidget raiser;
        raiser.setObjectName(QStringLiteral("raiser"));
        auto* layout = new QVBoxLayout(&raiser);
        auto* first = new QLineEdit(&raiser);
        auto* typed = new QLineEdit(&raiser);
        layout->addWidget(first);
        layout->addWidget(typed);
        QWidget other;
        other.setObjectName(QStringLiteral("other"));
        other.show();
        raiser.show();
        raiser.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&raiser));
        typed->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), typed, 60000);

        QtMessageService service(QStringLiteral("Tavmeli"));
        whileShown([&](QMessageBox&) {
            // Something else took the activation while the box was up.
            other.activateWindow();
        });
        service.show(QStringLiteral("Value is less then Minimum!"), MessageButtons::Ok,
                     MessageIcon::Exclamation);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &raiser, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), typed, 60000);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::QtMessageServiceTest)
#include "QtMessageServiceTest.moc"
