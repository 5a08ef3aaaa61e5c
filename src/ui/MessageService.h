#pragma once

#include <QString>

namespace tavmeli {

enum class MessageIcon { None, Exclamation, Question, Information, Critical };
// RestoreDiscard shows "Restore" (answered Yes) and "Discard" (answered No).
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RestoreDiscard };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Modal message boxes with the program's title as caption.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
    // The same box with a second text under the first, for what the message concerns (a file's
    // name); a service that has no place for it shows the first text alone.
    virtual MessageAnswer showWithDetail(const QString& text, const QString& detail,
                                         MessageButtons buttons = MessageButtons::Ok,
                                         MessageIcon icon = MessageIcon::None) {
        static_cast<void>(detail);
        return show(text, buttons, icon);
    }
};

}  // namespace tavmeli
