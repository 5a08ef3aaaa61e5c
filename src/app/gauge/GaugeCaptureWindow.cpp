#include "app/gauge/GaugeCaptureWindow.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "app/splash/SplashScreen.h"
#include "gauge/CaptureBuffer.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// In the box, a CR LF pair is a line break (a block of the document). A lone LF inside a piece
// is shown as a line break within the line (U+2028); a lone CR as the visible CR symbol, so the
// text reads back exactly as it was received.
constexpr char16_t kLoneLf = u'\u2028';
constexpr char16_t kLoneCr = u'\u240D';

QString toDocumentPiece(std::string_view piece) {
    QString text = QString::fromLatin1(piece.data(), static_cast<qsizetype>(piece.size()));
    text.replace(QLatin1Char('\n'), QChar(kLoneLf));
    text.replace(QLatin1Char('\r'), QChar(kLoneCr));
    return text;
}

}  // namespace

GaugeCaptureWindow::GaugeCaptureWindow(Application& context) : ManagedWindow<QWidget>(context) {
    setObjectName(QStringLiteral("frmComm"));
    setWindowTitle(QStringLiteral("Form1"));
    // 6585 x 5190 twips outside; the window system adds about 60 twips of border on each side
    // and the caption.
    resizeTwips(*this, 6585 - 120, 5190 - 405);

    Command1 = new QPushButton(QStringLiteral("Start"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    setGeometryTwips(*Command1, 120, 240, 1575, 495);
    connect(Command1, &QPushButton::clicked, this, &GaugeCaptureWindow::Command1_Click);

    Text1 = new QPlainTextEdit(QStringLiteral("Text1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Tide gauge text"));
    setGeometryTwips(*Text1, 360, 1080, 5295, 3495);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text1->setTabChangesFocus(true);
    // Every append would otherwise stay on the undo stack for as long as the capture runs.
    Text1->setUndoRedoEnabled(false);
    setTabOrder(Command1, Text1);

    MSComm1 = context.services().serialPorts.create();
    connect(MSComm1.get(), &SerialPort::lost, this, &GaugeCaptureWindow::MSComm1_Lost);

    captureTimer = new QTimer(this);
    captureTimer->setObjectName(QStringLiteral("captureTimer"));
    captureTimer->setInterval(kCaptureIntervalMs);
    captureTimer->setTimerType(Qt::PreciseTimer);
    connect(captureTimer, &QTimer::timeout, this, &GaugeCaptureWindow::captureTick);
}

GaugeCaptureWindow::~GaugeCaptureWindow() = default;

void GaugeCaptureWindow::onOpened() {
    Text1->clear();
    MSComm1->setCommPort(1);
    MSComm1->setSettings(QStringLiteral("4800,N,8,1"));
    if (!MSComm1->open()) {
        warn(QStringLiteral("The tide gauge port %1 could not be opened: %2")
                 .arg(portDescription(), MSComm1->errorText()));
    }
}

void GaugeCaptureWindow::onClosing() {
    captureTimer->stop();
    MSComm1->close();
    // The program ends through its normal shutdown, which writes an applied calibration.
    m_app.windows().close<SplashScreen>();
}

void GaugeCaptureWindow::Command1_Click() {
    // Capture runs once; a second Start leaves it as it is.
    if (!captureTimer->isActive()) {
        captureTimer->start();
    }
}

void GaugeCaptureWindow::captureTick() {
    if (!MSComm1->isOpen()) {
        // Absent at load or lost since: try again quietly, once per interval.
        if (!MSComm1->open()) {
            return;
        }
        m_lostReported = false;
    }
    appendRead(MSComm1->readAll());
}

void GaugeCaptureWindow::appendRead(const QString& read) {
    if (read.isEmpty()) {
        return;
    }
    const QByteArray bytes = read.toLatin1();
    const std::vector<std::string_view> pieces =
        cutAtCrLf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));

    QScrollBar* scroll = Text1->verticalScrollBar();
    const bool followNewest = scroll->value() == scroll->maximum();
    QTextDocument* document = Text1->document();
    // The insertion and the removal are separate edits: one edit spanning both ends would make
    // the view lay out every line in between again.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const std::string_view piece : pieces) {
        cursor.insertText(toDocumentPiece(piece));
        cursor.insertBlock();
    }
    cursor.endEditBlock();
    // Counted as the document holds the text: a line break is one character. characterCount()
    // includes the document's closing separator.
    const auto excess =
        captureExcess(static_cast<std::size_t>(document->characterCount() - 1), keptCharacters);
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

QString GaugeCaptureWindow::text1Text() const {
    QString text = Text1->document()->toRawText();
    QString result;
    result.reserve(text.size() + text.size() / 32);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case QChar::ParagraphSeparator:
                result += QStringLiteral("\r\n");
                break;
            case kLoneLf:
                result += QLatin1Char('\n');
                break;
            case kLoneCr:
                result += QLatin1Char('\r');
                break;
            default:
                result += c;
        }
    }
    return result;
}

void GaugeCaptureWindow::MSComm1_Lost() {
    if (m_lostReported) {
        return;
    }
    m_lostReported = true;
    warn(QStringLiteral("The tide gauge port %1 is no longer available. "
                        "Capture goes on when the device is back.")
             .arg(portDescription()));
}

QString GaugeCaptureWindow::portDescription() const {
    return QStringLiteral("COM%1 (%2)").arg(MSComm1->commPort()).arg(MSComm1->deviceName());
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
