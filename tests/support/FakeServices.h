#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

#include "app/Application.h"
#include "app/Composition.h"
#include "platform/LocaleInfo.h"
#include "support/FakeSerialPort.h"
#include "support/FakeSystemInfo.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"
#include "ui/MousePointer.h"

namespace tavmeli::testing {

// Records every message box and answers from a script (OK, or the first button, when empty).
class FakeMessageService final : public MessageService {
  public:
    struct Shown {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
        QString informativeText;
    };

    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
    // Records the question and answers from `unsavedChangesAnswers` (Discard when empty, so a test
    // that does not speak of it closes as before).
    UnsavedChangesAnswer askAboutUnsavedChanges(const QString& text) override;
    MessageAnswer showWithInformativeText(const QString& text, const QString& informativeText,
                                          MessageButtons buttons, MessageIcon icon) override;

    QStringList texts() const;
    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;
    // Runs while a box is "open", for tests of what happens behind a modal message box.
    std::function<void(const Shown&)> whileShown;
    QStringList unsavedChangesQuestions;
    std::deque<UnsavedChangesAnswer> unsavedChangesAnswers;
};

class FakeMousePointer final : public MousePointer {
  public:
    void set(MousePointerShape shape) override {
        m_shape = shape;
        history.push_back(shape);
    }
    MousePointerShape current() const override { return m_shape; }
    std::vector<MousePointerShape> history;

  private:
    MousePointerShape m_shape = MousePointerShape::Normal;
};

// The real locale's separators unless a test sets them; a fixed date.
class FakeLocaleInfo final : public LocaleInfo {
  public:
    FakeLocaleInfo();
    NumberSeparators numberSeparators() const override { return format; }
    QDate today() const override { return date; }
    NumberSeparators format;
    QDate date{2011, 5, 21};
};

// Answers file dialogs from a script (a cancel when empty) and records each request.
class FakeFileDialogService final : public FileDialogService {
  public:
    FileDialogResult show(const FileDialogRequest& request) override;
    std::vector<FileDialogRequest> requests;
    std::deque<FileDialogResult> results;
    // Queues a dialog that returns the given full path.
    void choose(const QString& path) { results.push_back({FileDialogOutcome::Chosen, path}); }
    void cancel() { results.push_back({FileDialogOutcome::Cancelled, {}}); }
    void fail() { results.push_back({FileDialogOutcome::Failed, {}}); }
};

// A whole program over stand-ins, with its own empty program folder, put together as the program
// puts itself together.
class TestApp {
  public:
    TestApp();
    // The same over a program folder that outlives it (for a program started again in it).
    explicit TestApp(const QString& programFolder);
    ~TestApp();

    Application& application() { return m_program->application(); }
    CurveRecovery& recovery() { return m_program->recovery(); }
    Settings& settings() { return application().settings(); }
    // The captions of the session's units.
    UnitCaptions units() { return application().session().unitCaptions(); }
    ProjectSession& session() { return application().session(); }
    StorageCurveModel& curveModel() { return application().curveModel(); }
    const DepthSliceList& depthSlices() { return application().depthSlices(); }
    WindowRegistry& windows() { return application().windows(); }
    QString folder() const { return m_givenFolder.isEmpty() ? m_folder.path() : m_givenFolder; }
    QString pathInFolder(const QString& name) const { return QDir(folder()).filePath(name); }
    bool programEnded() const { return m_ended; }

    FakeMessageService messages;
    FakeMousePointer pointer;
    FakeLocaleInfo locale;
    FakeFileDialogService fileDialogs;
    FakeSystemInfo systemInfo;
    FakeSerialPorts serialPorts;

  private:
    QTemporaryDir m_folder;
    QString m_givenFolder;
    bool m_ended = false;
    std::unique_ptr<Composition> m_program;
};

// Deletes the windows that unloading left for the event loop.
void flushDeletes();

}  // namespace tavmeli::testing
