#include "app/import/WizardPage.h"

#include "ui/AppFont.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// Every page stands at the same place with the same size; the rule runs above the buttons.
constexpr TwipsRect kPage{2760, 3750, 10485, 3540};
constexpr int kRuleTop = 3000;
constexpr int kRuleWidth = 10440;

}  // namespace

void setUpWizardPage(QWidget& page, const char* objectName, const char* caption) {
    page.setObjectName(QString::fromLatin1(objectName));
    page.setWindowTitle(QString::fromLatin1(caption));
    page.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    // The pages' controls use the small dialog font their places were laid out for.
    page.setFont(appFont());
    resizeTwips(page, kPage.width, kPage.height);
    page.setFixedSize(page.size());
    moveTwips(page, kPage.left, kPage.top);
}

QFrame* wizardRule(QWidget& page) {
    auto* rule = new QFrame(&page);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button).darker(115));
    rule->setPalette(palette);
    rule->setGeometry(0, toPixelsY(page, kRuleTop) - 1, toPixelsX(page, kRuleWidth), 2);
    return rule;
}

QPushButton* wizardButton(QWidget& page, const char* objectName, const char* caption,
                          const TwipsRect& rect) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &page);
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter presses the button while it has the focus.
    button->setAutoDefault(true);
    setGeometryTwips(*button, rect);
    return button;
}

}  // namespace tavmeli
