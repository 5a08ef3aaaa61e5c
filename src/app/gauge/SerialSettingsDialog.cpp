#include "app/gauge/SerialSettingsDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "app/gauge/SerialSettingsGeometry.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr const char* kNumberOnlyWarning = "Please enter number only!";
constexpr const char* kApplyFailedWarning = "Error receiving the data. Check your comm. port.";

namespace layout = serialSettingsGeometry;

// The boxes' lists and their texts at load. The numbers are written with a point whatever the
// locale, as the settings text reads them with one.
constexpr const char* kPortItems[] = {"COM1", "COM2", "COM3", "COM4"};
constexpr const char* kBaudRateItems[] = {"110",   "300",    "600",    "1200",  "2400",  "4800",
                                          "9600",  "14400",  "19200",  "28800", "38400", "56000",
                                          "57600", "115200", "128000", "256000"};
constexpr const char* kDataBitsItems[] = {"4", "5", "6", "7", "8"};
constexpr const char* kParityItems[] = {"Even", "Odd", "Mark", "Space"};
constexpr const char* kStopBitsItems[] = {"1", "1.5", "2"};
constexpr const char* kFlowControlItems[] = {"RTS", "RTS Xon / Xoff", "Xon / Xoff"};

// Places on the pages are given from the tab control's corner; they are noted here and applied
// once the tab control has placed its pages.
using PagePlaces = std::vector<std::pair<QWidget*, TwipsRect>>;

QComboBox* listBox(QWidget* page, const char* name, const char* label, int top,
                   PagePlaces& places) {
    auto* box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stays as typed: no completion from the list.
    box->setCompleter(nullptr);
    box->setAccessibleName(QString::fromLatin1(label).remove(QLatin1Char(':')));
    places.push_back({box, layout::rowBox(top)});
    return box;
}

QLabel* rowLabel(QWidget* page, const char* name, const char* text, int top, PagePlaces& places,
                 QComboBox* buddy) {
    auto* label = new QLabel(QString::fromLatin1(text), page);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    places.push_back({label, layout::rowLabel(top)});
    return label;
}

QPushButton* button(QWidget* page, const char* name, const char* text, const TwipsRect& rect,
                    PagePlaces& places) {
    auto* b = new QPushButton(QString::fromLatin1(text), page);
    b->setObjectName(QString::fromLatin1(name));
    places.push_back({b, rect});
    return b;
}

// Sets a box's text; a text that is one of its items also selects that item, so the arrow keys
// go on from there.
void setBoxText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

void fill(QComboBox* box, const char* text, std::span<const char* const> items) {
    QStringList list;
    for (const char* item : items) {
        list << QString::fromLatin1(item);
    }
    box->addItems(list);
    setBoxText(box, QString::fromLatin1(text));
}

}  // namespace

struct SerialSettingsDialog::PortRow {
    QComboBox* SerialSettingsDialog::*box;
    QLabel* SerialSettingsDialog::*label;
    const char* boxName;
    const char* labelName;
    const char* caption;
    int top;
    const char* startText;
    std::span<const char* const> items;
    // Typing anything but digits there brings a warning.
    bool numbersOnly;
};

constexpr SerialSettingsDialog::PortRow SerialSettingsDialog::kPortRows[kPortRowCount]{
    {&SerialSettingsDialog::m_portBox, &SerialSettingsDialog::m_portLabel, "cboPort", "lblPort",
     "Port:", 1320, "COM1", kPortItems, false},
    {&SerialSettingsDialog::m_baudRateBox, &SerialSettingsDialog::m_baudRateLabel, "cboBRate",
     "lblBRate", "Baud Rate:", 1680, "9600", kBaudRateItems, true},
    {&SerialSettingsDialog::m_dataBitsBox, &SerialSettingsDialog::m_dataBitsLabel, "cboDBits",
     "lblDBits", "Data Bits:", 2040, "8", kDataBitsItems, true},
    {&SerialSettingsDialog::m_parityBox, &SerialSettingsDialog::m_parityLabel, "cboParity",
     "lblParity", "Parity:", 2400, "None", kParityItems, false},
    {&SerialSettingsDialog::m_stopBitsBox, &SerialSettingsDialog::m_stopBitsLabel, "cboSBits",
     "lblSBits", "Stop Bits:", 2760, "1", kStopBitsItems, true},
    {&SerialSettingsDialog::m_flowControlBox, &SerialSettingsDialog::m_flowControlLabel,
     "cboFControl", "lblFControl", "Flow Control:", 3120, "None", kFlowControlItems, false},
};

SerialSettingsDialog::SerialSettingsDialog(Application& app)
    : ManagedWindow<QDialog>(app), m_controller(app.services().serialPorts.create()) {
    setObjectName(QStringLiteral("frmRealTimeTide"));
    setWindowTitle(QStringLiteral("Form1"));
    resizeTwips(*this, layout::kInsideWidth, layout::kInsideHeight);
    addTabs();
    addPortRows(m_tabs->widget(0));
    addButtons(m_tabs->widget(0));
    addDataLog(m_tabs->widget(1));
    placePageControls();
    setTabOrderOfControls();
    connectControls();
}

SerialSettingsDialog::~SerialSettingsDialog() = default;

void SerialSettingsDialog::addTabs() {
    m_tabs = placeAt(new QTabWidget(this), "SSTabCommProp", layout::kTabs);
    auto* portPage = new QWidget;
    portPage->setObjectName(QStringLiteral("pageCommProp"));
    auto* loggerPage = new QWidget;
    loggerPage->setObjectName(QStringLiteral("pageDataLogger"));
    m_tabs->addTab(portPage, QStringLiteral("Comm. port properties"));
    m_tabs->addTab(loggerPage, QStringLiteral("Data logger"));
}

void SerialSettingsDialog::addPortRows(QWidget* page) {
    // All the boxes first, then their labels.
    for (const PortRow& row : kPortRows) {
        this->*row.box = listBox(page, row.boxName, row.caption, row.top, m_pagePlaces);
    }
    for (const PortRow& row : kPortRows) {
        this->*row.label =
            rowLabel(page, row.labelName, row.caption, row.top, m_pagePlaces, this->*row.box);
    }
}

void SerialSettingsDialog::addButtons(QWidget* page) {
    m_okButton = button(page, "cmdOK", "&OK", layout::kOkButton, m_pagePlaces);
    m_applyButton = button(page, "cmdApply", "&Apply", layout::kApplyButton, m_pagePlaces);
    m_applyButton->setEnabled(false);
    m_cancelButton = button(page, "cmdCancel", "&Cancel", layout::kCancelButton, m_pagePlaces);
}

void SerialSettingsDialog::addDataLog(QWidget* page) {
    m_dataLogView = new QLineEdit(page);
    m_dataLogView->setObjectName(QStringLiteral("txtDataLog"));
    m_dataLogView->setAccessibleName(QStringLiteral("Data logger"));
    m_pagePlaces.push_back({m_dataLogView, layout::kDataLog});
}

void SerialSettingsDialog::setTabOrderOfControls() {
    QWidget* const order[] = {m_tabs,        m_cancelButton,   m_applyButton, m_okButton,
                              m_baudRateBox, m_flowControlBox, m_stopBitsBox, m_parityBox,
                              m_dataBitsBox, m_portBox,        m_dataLogView};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void SerialSettingsDialog::connectControls() {
    for (QComboBox* box : boxes()) {
        // Every change, typed or chosen, enables Apply; the Flow Control box too, since Apply
        // carries its value to the port like the others'.
        connect(box, &QComboBox::editTextChanged, this,
                [this] { m_applyButton->setEnabled(true); });
        connect(box, &QComboBox::activated, this, [this] { m_applyButton->setEnabled(true); });
        box->installEventFilter(this);
    }
    connect(m_okButton, &QPushButton::clicked, this, &SerialSettingsDialog::confirmSettings);
    connect(m_applyButton, &QPushButton::clicked, this, &SerialSettingsDialog::applySettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &SerialSettingsDialog::cancelChanges);
    connect(&m_controller, &SerialSettingsController::received, m_dataLogView, &QLineEdit::setText);
}

void SerialSettingsDialog::placePageControls() {
    for (const auto& [control, rect] : m_pagePlaces) {
        // Where the page lies in the tab control; before the first showing the tab control has
        // not laid out its pages yet, and they sit below its tab captions.
        QWidget* page = control->parentWidget();
        const QPoint pageAt = m_tabs->isVisible()
                                  ? page->mapTo(m_tabs, QPoint(0, 0))
                                  : QPoint(2, m_tabs->tabBar()->sizeHint().height() + 2);
        control->setGeometry(toPixelsX(*this, rect.left) - pageAt.x(),
                             toPixelsY(*this, rect.top) - pageAt.y(), toPixelsX(*this, rect.width),
                             toPixelsY(*this, rect.height));
    }
}

void SerialSettingsDialog::showEvent(QShowEvent* event) {
    ManagedWindow<QDialog>::showEvent(event);
    // The tab control has placed its pages by now.
    placePageControls();
}

std::array<QComboBox*, SerialSettingsDialog::kPortRowCount> SerialSettingsDialog::boxes() const {
    std::array<QComboBox*, kPortRowCount> all{};
    for (std::size_t i = 0; i < kPortRowCount; ++i) {
        all[i] = this->*kPortRows[i].box;
    }
    return all;
}

SerialSettingsChoice SerialSettingsDialog::choice() const {
    return {m_portBox->currentText(),     m_baudRateBox->currentText(),
            m_dataBitsBox->currentText(), m_parityBox->currentText(),
            m_stopBitsBox->currentText(), m_flowControlBox->currentText()};
}

void SerialSettingsDialog::onOpened() {
    setWindowTitle(QStringLiteral("Real-time elevation via comm. port"));
    // Esc presses Cancel: see reject().
    for (const PortRow& row : kPortRows) {
        fill(this->*row.box, row.startText, row.items);
    }
}

bool SerialSettingsDialog::event(QEvent* event) {
    const bool handled = ManagedWindow<QDialog>::event(event);
    if (event->type() == QEvent::WindowDeactivate && m_warning) {
        m_backFromWarning = true;
    } else if (event->type() == QEvent::WindowActivate) {
        // The dialog's own message boxes take the activation away and give it back; that is no
        // activation of the dialog by the user.
        if (std::exchange(m_backFromWarning, false)) {
            return handled;
        }
        beginEditing();
    }
    return handled;
}

void SerialSettingsDialog::warn(const char* text) {
    m_warning = true;
    m_app.message(QString::fromLatin1(text), MessageButtons::Ok, MessageIcon::Exclamation);
    m_warning = false;
}

void SerialSettingsDialog::beginEditing() {
    m_okButton->setDefault(true);
    m_applyButton->setEnabled(false);
    const auto all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        m_snapshot[i] = all[i]->currentText();
    }
    m_portBox->setFocus();
}

void SerialSettingsDialog::reject() {
    cancelChanges();
}

void SerialSettingsDialog::confirmSettings() {
    if (!m_controller.applySettings(choice(), SerialSettingsController::OnFailure::Stop)) {
        warn(kApplyFailedWarning);
    }
}

void SerialSettingsDialog::applySettings() {
    m_controller.applySettings(choice(), SerialSettingsController::OnFailure::GoOn);
    m_applyButton->setEnabled(false);
    m_okButton->setFocus();
}

void SerialSettingsDialog::cancelChanges() {
    const auto all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        setBoxText(all[i], m_snapshot[i]);
    }
    hide();
}

void SerialSettingsDialog::moveFocusTo(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) {
        edit->setCursorPosition(0);
    }
    box->setFocus();
}

void SerialSettingsDialog::numberOnlyCheck(QComboBox* box, QChar typed) {
    const char16_t code = typed.unicode();
    // Keys that act on the dialog or the text (Enter, Esc, Tab, Delete) are no typed characters.
    const bool typedCharacter = code >= 0x20 && code != 0x7F;
    const bool allowed = code == 8 || (code >= u'0' && code <= u'9');
    if (!typedCharacter || allowed) {
        return;
    }
    warn(kNumberOnlyWarning);
    if (QLineEdit* edit = box->lineEdit()) {
        edit->setSelection(0, 20);
    }
    box->setFocus();
}

bool SerialSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box == nullptr || event->type() != QEvent::KeyPress) {
        return ManagedWindow<QDialog>::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Down and Up walk the boxes in their order on screen; the box still gets the key.
    const std::array<QComboBox*, kPortRowCount> chain = boxes();
    const auto at = std::find(chain.begin(), chain.end(), box);
    if (at == chain.end()) {
        return false;
    }
    if (key->key() == Qt::Key_Down && at + 1 != chain.end()) {
        moveFocusTo(*(at + 1));
    } else if (key->key() == Qt::Key_Up && at != chain.begin()) {
        moveFocusTo(*(at - 1));
    }
    const PortRow& row = kPortRows[static_cast<std::size_t>(at - chain.begin())];
    if (row.numbersOnly && !key->text().isEmpty()) {
        numberOnlyCheck(box, key->text().front());
    }
    // The key is never withheld: the box deals with it as usual.
    return false;
}

}  // namespace tavmeli
