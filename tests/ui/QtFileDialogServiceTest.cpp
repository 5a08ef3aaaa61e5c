/*
 * Runs the real file dialogs and acts in them as a user would, while the call that opened them is
 * still blocked. A test first queues its step with whenModal and then calls show(), which returns
 * once the step has closed the dialog; in the other order nothing would ever answer the dialog.
 * Steps write what they saw into locals of the test, captured by reference, and these outlive the
 * dialog because show() returns before they go. The conversion of filter strings is tested
 * directly, without a dialog.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "ui/FileDialogService.h"

namespace tavmeli {
namespace {

// Runs the step once a modal window of type W is up (the dialog's exec() blocks the test).
template <class W>
void whenModal(std::function<void(W&)> step) {
    // The timer fires inside the event loop that the modal window runs. While no modal window is
    // up, or one of another type is in front, the step is queued again every 10 ms; once it has
    // run it is not repeated.
    QTimer::singleShot(10, [step] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            step(*window);
        } else {
            whenModal<W>(step);
        }
    });
}

// Types the name into the dialog's name box and presses Enter.
void enterName(QFileDialog& dialog, const QString& name) {
    // This is the object name Qt gives the name box in its own widget dialog. A native platform
    // dialog has no such child, so the tests need the widget one.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A failure here leaves only this helper; the step that called it carries on.
    QVERIFY(edit);
    // Typed keys are added to what the box already holds, so a suggested name has to go first.
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The title and filter are the same for both kinds of dialog; only the kind, the starting folder
// and the options vary between tests.
FileDialogRequest projectRequest(FileDialogKind kind, const QString& folder,
                                 FileDialogOptions options) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = QStringLiteral("Save File As");
    request.filter = QStringLiteral("Tavmeli Project (*.acv)|*.acv");
    request.defaultExt = QStringLiteral("acv");
    request.initialDir = folder;
    request.options = options;
    return request;
}

}  // namespace

class QtFileDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void saveDialogAddsTheDefaultExtensionInTheInitialFolder() {
        QTemporaryDir folder;
        QString title;
        QStringList filters;
        whenModal<QFileDialog>([&](QFileDialog& dialog) {
            // The title and filters are copied now, because the dialog can be reached only while
            // show() is running.
            title = dialog.windowTitle();
            filters = dialog.nameFilters();
            enterName(dialog, QStringLiteral("plan"));
        });
        QtFileDialogService dialogs;
        const FileDialogResult result = dialogs.show(
            projectRequest(FileDialogKind::Save, folder.path(), FileDialogOption::PathMustExist));
        QCOMPARE(result.outcome, FileDialogOutcome::Chosen);
        QCOMPARE(result.fileName, folder.filePath(QStringLiteral("plan.acv")));
        QCOMPARE(title, QStringLiteral("Save File As"));
        QCOMPARE(filters, QStringList{"Tavmeli Project (*.acv)"});
    }

    void aNameInAMissingFolderIsRefusedAndTheDialogStaysOpen() {
        QTemporaryDir folder;
        QString warning;
        bool stayedOpen = false;
        whenModal<QFileDialog>([&](QFileDialog& dialog) {
            // The answer to the warning is queued before the name is entered: Return opens the
            // warning, and enterName does not come back until that box is closed.
            whenModal<QMessageBox>([&](QMessageBox& box) {
                warning = box.text();
                box.accept();
            });
            enterName(dialog, QStringLiteral("missing/plan"));
            stayedOpen = dialog.isVisible();
            // The refused name leaves the dialog open, so it has to be cancelled here for show()
            // to return.
            dialog.reject();
        });
        QtFileDialogService dialogs;
        const FileDialogResult result = dialogs.show(
            projectRequest(FileDialogKind::Save, folder.path(), FileDialogOption::PathMustExist));
        QCOMPARE(result.outcome, FileDialogOutcome::Cancelled);
        QVERIFY(stayedOpen);
        QVERIFY(warning.contains(QStringLiteral("The path does not exist.")));
    }

    void savingOverAnExistingFileAsksFirstOnlyWithTheOverwritePrompt() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("plan.acv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The file exists in both rounds. Without the prompt no answer is queued, the question
        // stays empty and the name is accepted straight away.
        for (const bool prompt : {true, false}) {
            QString question;
            whenModal<QFileDialog>([&](QFileDialog& dialog) {
                if (prompt) {
                    whenModal<QMessageBox>([&](QMessageBox& box) {
                        question = box.text();
                        box.button(QMessageBox::Yes)->click();
                    });
                }
                enterName(dialog, QStringLiteral("plan"));
            });
            const FileDialogOptions options =
                FileDialogOption::PathMustExist |
                (prompt ? FileDialogOptions(FileDialogOption::OverwritePrompt)
                        : FileDialogOptions());
            QtFileDialogService dialogs;
            const FileDialogResult result =
                dialogs.show(projectRequest(FileDialogKind::Save, folder.path(), options));
            QCOMPARE(result.outcome, FileDialogOutcome::Chosen);
            QCOMPARE(result.fileName, file.fileName());
            QCOMPARE(question.contains(QStringLiteral("already exists")), prompt);
        }
    }

    void openDialogShowsTheReadOnlyBoxUnlessHidden() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("curve.acv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (const bool hidden : {false, true}) {
            bool hasBox = false;
            whenModal<QFileDialog>([&](QFileDialog& dialog) {
                // With the box hidden the lookup gives null, nothing can be ticked, and the result
                // must report readOnly as false.
                auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("readOnlyBox"));
                hasBox = box != nullptr;
                if (box) {
                    box->setChecked(true);
                }
                enterName(dialog, QStringLiteral("curve.acv"));
            });
            const FileDialogOptions options =
                FileDialogOption::PathMustExist | FileDialogOption::FileMustExist |
                (hidden ? FileDialogOptions(FileDialogOption::HideReadOnly) : FileDialogOptions());
            QtFileDialogService dialogs;
            const FileDialogResult result =
                dialogs.show(projectRequest(FileDialogKind::Open, folder.path(), options));
            QCOMPARE(result.outcome, FileDialogOutcome::Chosen);
            QCOMPARE(result.fileName, file.fileName());
            QCOMPARE(hasBox, !hidden);
            QCOMPARE(result.readOnly, !hidden);
        }
    }

    void filtersNameTheirPatternsOnce() {
        // A label that already shows its pattern is left as it is. "Curves" gets its pattern added
        // in brackets, and the semicolon in "*.acv;*.txt" becomes the blank that Qt expects
        // between patterns.
        QCOMPARE(qtNameFilters(QStringLiteral("Files(*.acv)|*.acv")), QStringList{"Files(*.acv)"});
        QCOMPARE(qtNameFilters(QStringLiteral("Curves|*.acv|All|*.acv;*.txt")),
                 (QStringList{"Curves (*.acv)", "All (*.acv *.txt)"}));
    }

    void cancelReportsACancel() {
        QTemporaryDir folder;
        whenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        QtFileDialogService dialogs;
        QCOMPARE(dialogs.show(projectRequest(FileDialogKind::Open, folder.path(), {})).outcome,
                 FileDialogOutcome::Cancelled);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::QtFileDialogsTest)
#include "QtFileDialogServiceTest.moc"
