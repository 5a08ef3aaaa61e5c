/*
 * Plays the user's part for a whole program under test: message boxes and file dialogs take their
 * answers from queues the test fills, and each request is recorded. With an empty queue a default
 * answer is returned at once, so nothing blocks. TestApp puts the program together over these
 * services and, when destroyed, runs the deletions that are still pending.
 */
#include "support/FakeServices.h"

#include <QCoreApplication>
#include <QEvent>

namespace tavmeli::testing {

MessageAnswer FakeMessageService::show(const QString& text, MessageButtons buttons,
                                       MessageIcon icon) {
    return showWithInformativeText(text, {}, buttons, icon);
}

MessageAnswer FakeMessageService::showWithInformativeText(const QString& text,
                                                          const QString& informativeText,
                                                          MessageButtons buttons,
                                                          MessageIcon icon) {
    shown.push_back({text, buttons, icon, informativeText});
    // The callback runs after the box is recorded and before an answer is taken, so it can still
    // queue the answer to this very box.
    if (whileShown) {
        whileShown(shown.back());
    }
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
        case MessageButtons::RestoreDiscard:
            return MessageAnswer::Yes;
        default:
            return MessageAnswer::Ok;
    }
}

UnsavedChangesAnswer FakeMessageService::askAboutUnsavedChanges(const QString& text) {
    unsavedChangesQuestions << text;
    if (unsavedChangesAnswers.empty()) {
        return UnsavedChangesAnswer::Discard;
    }
    const UnsavedChangesAnswer answer = unsavedChangesAnswers.front();
    unsavedChangesAnswers.pop_front();
    return answer;
}

QStringList FakeMessageService::texts() const {
    QStringList list;
    for (const Shown& s : shown) {
        list << s.text;
    }
    return list;
}

FileDialogResult FakeFileDialogService::show(const FileDialogRequest& request) {
    requests.push_back(request);
    if (results.empty()) {
        return {FileDialogOutcome::Cancelled, {}};
    }
    // After choose() and cancel(), the first call returns the path, the second a cancel, and a
    // third finds the queue empty and cancels too.
    FileDialogResult result = std::move(results.front());
    results.pop_front();
    return result;
}

FakeLocaleInfo::FakeLocaleInfo() : format(QtLocaleInfo().numberSeparators()) {}

TestApp::TestApp() : TestApp(QString()) {}

TestApp::TestApp(const QString& programFolder) : m_givenFolder(programFolder) {
    ProgramInfo program;
    // folder() depends on m_givenFolder, set by now; an empty one selects the object's own
    // temporary folder.
    program.folder = folder();
    m_program = std::make_unique<Composition>(
        Services{messages, pointer, locale, fileDialogs, program, systemInfo, serialPorts},
        [this] { m_ended = true; });
}

TestApp::~TestApp() {
    // Windows closed during the test go first, while what they use is still there, as the program
    // deletes them before it ends.
    flushDeletes();
    m_program.reset();
    // Catches objects handed to deleteLater() while the program was being destroyed.
    flushDeletes();
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tavmeli::testing
