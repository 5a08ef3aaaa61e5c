#include "app/gauge/SerialSettingsDialog.h"

#include <QKeyEvent>
#include <QTabBar>
#include <utility>
#include <vector>

#include "gauge/PortSettingsRules.h"
#include "numbers/NumberText.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr const char* kNumberOnlyWarning = "Please enter number only!";
constexpr const char* kApplyFailedWarning = "Error receiving the data. Check your comm. port.";

// Places on the pages are given from the tab control's corner; they are noted here and applied
// once the tab control has placed its pages.
using PagePlaces = std::vector<std::pair<QWidget*, TwipsRect>>;

QComboBox* listBox(QWidget* page, const char* name, const char* label, int y, PagePlaces& places) {
    auto* box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stays as typed: no completion from the list.
    box->setCompleter(nullptr);
    box->setAccessibleName(QString::fromLatin1(label).remove(QLatin1Char(':')));
    places.push_back({box, {2280, y, 1455, 315}});
    return box;
}

QLabel* rowLabel(QWidget* page, const char* name, const char* text, int y, PagePlaces& places,
                 QComboBox* buddy) {
    auto* label = new QLabel(QString::fromLatin1(text), page);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    places.push_back({label, {480, y, 1335, 255}});
    return label;
}

QPushButton* button(QWidget* page, const char* name, const char* text, int y, PagePlaces& places) {
    auto* b = new QPushButton(QString::fromLatin1(text), page);
    b->setObjectName(QString::fromLatin1(name));
    places.push_back({b, {4800, y, 1095, 375}});
    return b;
}

// Sets a box's text; a text that is one of its items also selects that item, so the arrow keys
// go on from there.
void setBoxText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

void fill(QComboBox* box, const QString& text, const QStringList& items) {
    box->addItems(items);
    setBoxText(box, text);
}

std::string textOf(const QComboBox* box) {
    return box->currentText().toStdString();
}

}  // namespace

SerialSettingsDialog::SerialSettingsDialog(Application& context) : ManagedWindow<QDialog>(context) {
    setObjectName(QStringLiteral("frmRealTimeTide"));
    setWindowTitle(QStringLiteral("Form1"));
    // 6645 x 5130 twips is the size of the inside: with the window system's border and caption
    // taken off it, the tab control (down to 4815 twips) would be cut off at the bottom.
    resizeTwips(*this, 6645, 5130);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTabCommProp"));
    setGeometryTwips(*m_tabs, 120, 120, 6255, 4695);
    auto* commPage = new QWidget;
    commPage->setObjectName(QStringLiteral("pageCommProp"));
    auto* loggerPage = new QWidget;
    loggerPage->setObjectName(QStringLiteral("pageDataLogger"));
    m_tabs->addTab(commPage, QStringLiteral("Comm. port properties"));
    m_tabs->addTab(loggerPage, QStringLiteral("Data logger"));
    PagePlaces& places = m_pagePlaces;

    m_portBox = listBox(commPage, "cboPort", "Port:", 1320, places);
    m_baudRateBox = listBox(commPage, "cboBRate", "Baud Rate:", 1680, places);
    m_dataBitsBox = listBox(commPage, "cboDBits", "Data Bits:", 2040, places);
    m_parityBox = listBox(commPage, "cboParity", "Parity:", 2400, places);
    m_stopBitsBox = listBox(commPage, "cboSBits", "Stop Bits:", 2760, places);
    m_flowControlBox = listBox(commPage, "cboFControl", "Flow Control:", 3120, places);
    m_portLabel = rowLabel(commPage, "lblPort", "Port:", 1320, places, m_portBox);
    m_baudRateLabel = rowLabel(commPage, "lblBRate", "Baud Rate:", 1680, places, m_baudRateBox);
    m_dataBitsLabel = rowLabel(commPage, "lblDBits", "Data Bits:", 2040, places, m_dataBitsBox);
    m_parityLabel = rowLabel(commPage, "lblParity", "Parity:", 2400, places, m_parityBox);
    m_stopBitsLabel = rowLabel(commPage, "lblSBits", "Stop Bits:", 2760, places, m_stopBitsBox);
    m_flowControlLabel =
        rowLabel(commPage, "lblFControl", "Flow Control:", 3120, places, m_flowControlBox);

    m_okButton = button(commPage, "cmdOK", "OK", 3120, places);
    m_applyButton = button(commPage, "cmdApply", "Apply", 3600, places);
    m_applyButton->setEnabled(false);
    m_cancelButton = button(commPage, "cmdCancel", "Cancel", 4080, places);

    m_dataLogView = new QLineEdit(loggerPage);
    m_dataLogView->setObjectName(QStringLiteral("txtDataLog"));
    m_dataLogView->setAccessibleName(QStringLiteral("Data logger"));
    m_pagePlaces.push_back({m_dataLogView, {240, 600, 5775, 3855}});
    placePageControls();

    setTabOrder(m_tabs, m_cancelButton);
    setTabOrder(m_cancelButton, m_applyButton);
    setTabOrder(m_applyButton, m_okButton);
    setTabOrder(m_okButton, m_baudRateBox);
    setTabOrder(m_baudRateBox, m_flowControlBox);
    setTabOrder(m_flowControlBox, m_stopBitsBox);
    setTabOrder(m_stopBitsBox, m_parityBox);
    setTabOrder(m_parityBox, m_dataBitsBox);
    setTabOrder(m_dataBitsBox, m_portBox);
    setTabOrder(m_portBox, m_dataLogView);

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

    m_port = context.services().serialPorts.create();
    connect(m_port.get(), &SerialPort::inputArrived, this, &SerialSettingsDialog::readPort);
    connect(m_port.get(), &SerialPort::lost, this, &SerialSettingsDialog::readPort);
}

SerialSettingsDialog::~SerialSettingsDialog() = default;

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

std::array<QComboBox*, 6> SerialSettingsDialog::boxes() const {
    return {m_portBox, m_baudRateBox, m_dataBitsBox, m_parityBox, m_stopBitsBox, m_flowControlBox};
}

void SerialSettingsDialog::onOpened() {
    setWindowTitle(QStringLiteral("Real-time elevation via comm. port"));
    // Esc presses Cancel: see reject().
    // The list items use a point whatever the locale, as the settings text reads them with one.
    const NumberSeparators point = NumberSeparators::point();
    const auto number = [&point](double value) {
        return QString::fromStdString(formatShortest(value, point));
    };
    QStringList ports;
    for (int n = 1; n <= 4; ++n) {
        ports << QStringLiteral("COM") + number(n);
    }
    fill(m_portBox, QStringLiteral("COM1"), ports);
    fill(m_baudRateBox, number(9600),
         {QStringLiteral("110"), QStringLiteral("300"), QStringLiteral("600"),
          QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
          QStringLiteral("9600"), QStringLiteral("14400"), QStringLiteral("19200"),
          QStringLiteral("28800"), QStringLiteral("38400"), QStringLiteral("56000"),
          QStringLiteral("57600"), QStringLiteral("115200"), QStringLiteral("128000"),
          QStringLiteral("256000")});
    QStringList dataBits;
    for (int n = 4; n <= 8; ++n) {
        dataBits << number(n);
    }
    fill(m_dataBitsBox, number(8), dataBits);
    fill(m_parityBox, QStringLiteral("None"),
         {QStringLiteral("Even"), QStringLiteral("Odd"), QStringLiteral("Mark"),
          QStringLiteral("Space")});
    QStringList stopBits;
    for (double n = 1; n <= 2; n += 0.5) {
        stopBits << number(n);
    }
    fill(m_stopBitsBox, number(1), stopBits);
    fill(m_flowControlBox, QStringLiteral("None"),
         {QStringLiteral("RTS"), QStringLiteral("RTS Xon / Xoff"), QStringLiteral("Xon / Xoff")});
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

bool SerialSettingsDialog::applyToPort(bool stopAtFailure) {
    if (!m_port->isOpen()) {
        return true;
    }
    bool ok = true;
    // Records a step's outcome; says whether to go on.
    const auto step = [&](bool succeeded) {
        ok = ok && succeeded;
        return succeeded || !stopAtFailure;
    };
    if (!step(m_port->close())) {
        return false;
    }
    if (!step(m_port->setCommPort(portNumberFromText(textOf(m_portBox))))) {
        return false;
    }
    const std::string settings = settingsTextFromBoxes(
        textOf(m_baudRateBox), textOf(m_parityBox), textOf(m_dataBitsBox), textOf(m_stopBitsBox));
    if (!step(m_port->setSettings(QString::fromStdString(settings)))) {
        return false;
    }
    if (const std::optional<int> code = handshakingFromText(textOf(m_flowControlBox))) {
        step(m_port->setHandshaking(*code));
    }
    // The port is left closed.
    return ok;
}

void SerialSettingsDialog::confirmSettings() {
    if (!applyToPort(true)) {
        warn(kApplyFailedWarning);
    }
}

void SerialSettingsDialog::applySettings() {
    applyToPort(false);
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

void SerialSettingsDialog::readPort() {
    m_dataLogView->setText(m_port->readAll());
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
    const std::array<QComboBox*, 6> chain = boxes();
    const auto at = std::find(chain.begin(), chain.end(), box);
    if (key->key() == Qt::Key_Down && at + 1 != chain.end()) {
        moveFocusTo(*(at + 1));
    } else if (key->key() == Qt::Key_Up && at != chain.begin()) {
        moveFocusTo(*(at - 1));
    }
    if ((box == m_baudRateBox || box == m_dataBitsBox || box == m_stopBitsBox) &&
        !key->text().isEmpty()) {
        numberOnlyCheck(box, key->text().front());
    }
    // The key is never withheld: the box deals with it as usual.
    return false;
}

}  // namespace tavmeli
