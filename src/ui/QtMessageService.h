/*
 * Implements the message service with Qt's message boxes, all under one caption given at
 * construction.
 */
#pragma once

#include "ui/MessageService.h"

namespace tavmeli {

class QtMessageService final : public MessageService {
  public:
    explicit QtMessageService(QString caption) : m_caption(std::move(caption)) {}
    // The default arguments stand only in the base class, so a call through this type itself must
    // pass all three.
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
    UnsavedChangesAnswer askAboutUnsavedChanges(const QString& text) override;
    MessageAnswer showWithInformativeText(const QString& text, const QString& informativeText,
                                          MessageButtons buttons, MessageIcon icon) override;

  private:
    QString m_caption;
};

}  // namespace tavmeli
