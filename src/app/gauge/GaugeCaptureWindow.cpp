#include "app/gauge/GaugeCaptureWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "app/gauge/GaugeReadingPanel.h"
#include "gauge/CaptureBuffer.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// The window's layout in twips: the Start button and the raw text as they have always stood in a
// window of 6585 x 5190 twips outside (the window system adds about 60 twips of border on each
// side and the caption), widened for the decoded reading to the right of the text.
namespace layout {
constexpr TwipsRect kStartButton{120, 240, 1575, 495};
constexpr TwipsRect kCaptureView{360, 1080, 5295, 3495};
constexpr TwipsRect kReadingPanel{5835, 240, 5940, 4335};
constexpr int kInsideWidth = 5835 + 5940 + 120;
constexpr int kInsideHeight = 5190 - 405;
}  // namespace layout

// In the box, a CR LF pair is a line break (a block of the document). A lone LF inside a piece
// is shown as a line break within the line (U+2028); a lone CR as the visible CR symbol, so the
// text reads back exactly as it was received.
constexpr char16_t kLoneLf = u'\u2028';
constexpr char16_t kLoneCr = u'\u240D';
// Ends a piece of a folded line; none of these come from the port, which gives Latin-1 only.
constexpr char16_t kFoldMark = u'\u21A9';

QString toDocumentPiece(std::string_view piece) {
    QString text = QString::fromLatin1(piece.data(), static_cast<qsizetype>(piece.size()));
    text.replace(QLatin1Char('\n'), QChar(kLoneLf));
    text.replace(QLatin1Char('\r'), QChar(kLoneCr));
    return text;
}

}  // namespace

GaugeCaptureWindow::GaugeCaptureWindow(Application& app) : ManagedWindow<QWidget>(app) {
    setObjectName(QStringLiteral("frmComm"));
    setWindowTitle(QStringLiteral("Form1"));
    resizeTwips(*this, layout::kInsideWidth, layout::kInsideHeight);
    addStartButton();
    addCaptureView();
    addReadingPanel();
    setTabOrder(m_startButton, m_captureView);
    createPort();
    addCaptureTimer();
}

GaugeCaptureWindow::~GaugeCaptureWindow() = default;

void GaugeCaptureWindow::addStartButton() {
    m_startButton =
        placeAt(new QPushButton(QStringLiteral("&Start"), this), "Command1", layout::kStartButton);
    connect(m_startButton, &QPushButton::clicked, this, &GaugeCaptureWindow::startCapture);
}

void GaugeCaptureWindow::addCaptureView() {
    m_captureView =
        placeAt(new QPlainTextEdit(QStringLiteral("Text1"), this), "Text1", layout::kCaptureView);
    m_captureView->setAccessibleName(QStringLiteral("Tide gauge text"));
    m_captureView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_captureView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_captureView->setTabChangesFocus(true);
    // Every append would otherwise stay on the undo stack for as long as the capture runs.
    m_captureView->setUndoRedoEnabled(false);
}

void GaugeCaptureWindow::addReadingPanel() {
    m_readingPanel = new GaugeReadingPanel(this, m_app);
    setGeometryTwips(*m_readingPanel, layout::kReadingPanel);
}

void GaugeCaptureWindow::createPort() {
    m_port = m_app.services().serialPorts.create();
    connect(m_port.get(), &SerialPort::lost, this, &GaugeCaptureWindow::reportLostPort);
}

void GaugeCaptureWindow::addCaptureTimer() {
    m_captureTimer = new QTimer(this);
    m_captureTimer->setObjectName(QStringLiteral("captureTimer"));
    m_captureTimer->setInterval(kCaptureIntervalMs);
    // A coarse timer could drift by up to 5 % of the interval.
    m_captureTimer->setTimerType(Qt::PreciseTimer);
    connect(m_captureTimer, &QTimer::timeout, this, &GaugeCaptureWindow::readPort);
}

void GaugeCaptureWindow::onOpened() {
    m_captureView->clear();
    m_port->setPortNumber(1);
    m_port->setLineSettings(QStringLiteral("4800,N,8,1"));
    if (!m_port->open()) {
        warn(QStringLiteral("The tide gauge port %1 could not be opened: %2")
                 .arg(portDescription(), m_port->errorText()));
    }
}

void GaugeCaptureWindow::onClosing() {
    m_captureTimer->stop();
    m_port->close();
    // The program ends through its normal shutdown, which writes an applied calibration.
    Q_EMIT closing();
}

void GaugeCaptureWindow::closeEvent(QCloseEvent* event) {
    // Closed at once when nothing is unsaved or it was discarded; after a save the window
    // closes itself once the file is in place.
    const bool settledNow =
        m_app.session().settleUnsavedChangesNowOr([window = QPointer<GaugeCaptureWindow>(this)] {
            if (window) {
                window->m_app.windows().close(*window);
            }
        });
    if (!settledNow) {
        event->ignore();
        return;
    }
    ManagedWindow<QWidget>::closeEvent(event);
}

void GaugeCaptureWindow::startCapture() {
    // Capture runs once; a second Start leaves it as it is.
    if (!m_captureTimer->isActive()) {
        m_readingPanel->startCounting();
        m_captureTimer->start();
    }
}

void GaugeCaptureWindow::readPort() {
    if (!m_port->isOpen()) {
        // Absent at load or lost since: try again quietly, once per interval.
        if (!m_port->open()) {
            return;
        }
        if (m_lostReported) {
            m_readingPanel->markPortRegained();
        }
        m_lostReported = false;
    }
    // The raw text and the decoded reading come from the same read.
    const QString read = m_port->readAll();
    appendRead(read);
    m_readingPanel->takeRead(read);
}

void GaugeCaptureWindow::appendRead(const QString& read) {
    if (read.isEmpty()) {
        return;
    }
    const QByteArray bytes = read.toLatin1();
    const std::vector<std::string_view> pieces =
        cutAtCrLf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));

    QScrollBar* scroll = m_captureView->verticalScrollBar();
    const bool followNewest = scroll->value() == scroll->maximum();
    QTextDocument* document = m_captureView->document();
    // The insertion and the removal are separate edits: one edit spanning both ends would make
    // the view lay out every line in between again.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const std::string_view piece : pieces) {
        const QString text = toDocumentPiece(piece);
        qsizetype at = 0;
        for (; text.size() - at > kFoldLength; at += kFoldLength) {
            cursor.insertText(text.mid(at, kFoldLength) + QChar(kFoldMark));
            cursor.insertBlock();
        }
        cursor.insertText(text.mid(at));
        cursor.insertBlock();
    }
    cursor.endEditBlock();
    // Counted as the document holds the text: a line break is one character. characterCount()
    // includes the document's closing separator.
    const auto excess =
        captureExcess(static_cast<std::size_t>(document->characterCount() - 1), m_keptCharacters);
    if (excess > 0) {
        // Whole lines go: up to the start of the line after the one that holds the last
        // character that must go.
        const QTextBlock cut = document->findBlock(static_cast<int>(excess) - 1);
        const int end = cut.next().isValid() ? cut.next().position() : cut.position();
        cursor.setPosition(0);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (followNewest) {
        scroll->setValue(scroll->maximum());
    }
}

QString GaugeCaptureWindow::capturedText() const {
    const QString text = m_captureView->document()->toRawText();
    QString result;
    result.reserve(text.size() + text.size() / 32);
    for (qsizetype at = 0; at < text.size(); ++at) {
        switch (text[at].unicode()) {
            case QChar::ParagraphSeparator:
                result += QStringLiteral("\r\n");
                break;
            case kLoneLf:
                result += QLatin1Char('\n');
                break;
            case kLoneCr:
                result += QLatin1Char('\r');
                break;
            case kFoldMark:
                // The mark and the break after it: the line goes on in the next piece.
                at += at + 1 < text.size() && text[at + 1] == QChar::ParagraphSeparator ? 1 : 0;
                break;
            default:
                result += text[at];
        }
    }
    return result;
}

void GaugeCaptureWindow::setKeptCharacters(std::size_t count) {
    m_keptCharacters = count;
}

bool GaugeCaptureWindow::isPortOpen() const {
    return m_port->isOpen();
}

void GaugeCaptureWindow::reportLostPort() {
    if (m_lostReported) {
        return;
    }
    m_lostReported = true;
    m_readingPanel->markPortLost();
    warn(QStringLiteral("The tide gauge port %1 is no longer available. "
                        "Capture goes on when the device is back.")
             .arg(portDescription()));
}

QString GaugeCaptureWindow::portDescription() const {
    return QStringLiteral("COM%1 (%2)").arg(m_port->portNumber()).arg(m_port->deviceName());
}

void GaugeCaptureWindow::warn(const QString& text) {
    // Capture goes on behind the message box; a second failure meanwhile adds no second box.
    if (m_warning) {
        return;
    }
    m_warning = true;
    m_app.message(text, MessageButtons::Ok, MessageIcon::Exclamation);
    m_warning = false;
}

}  // namespace tavmeli
