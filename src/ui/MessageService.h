#pragma once

#include <QString>

namespace tavmeli {

enum class MessageIcon { None, Exclamation, Question, Information, Critical };
// RestoreDiscard shows "Restore" (answered Yes) and "Discard" (answered No).
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RestoreDiscard };
enum class MessageAnswer { Ok, Cancel, Yes, No };
// The answers to the question about unsaved changes.
enum class UnsavedChangesAnswer { Save, Discard, Cancel };

// Modal message boxes with the program's title as caption.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
    // Asks what becomes of unsaved changes, with Save (the default), Discard and Cancel (Esc).
    virtual UnsavedChangesAnswer askAboutUnsavedChanges(const QString& text) = 0;
    // A box whose main text is followed by an informative text in the box itself (what went
    // wrong and where), not hidden under a details button.
    virtual MessageAnswer showWithInformativeText(const QString& text,
                                                  const QString& informativeText,
                                                  MessageButtons buttons = MessageButtons::Ok,
                                                  MessageIcon icon = MessageIcon::None) = 0;
};

}  // namespace tavmeli
