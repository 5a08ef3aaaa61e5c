/*
 * Answers level and volume queries against the session's present curve, reading numbers by the
 * user's separators. Typed and numeric levels both end in answer(), which either sets the
 * session's answer or clears it, shows a message and signals the refusal. The inverse query and
 * onCurve() return their results and leave the session's answer alone. The queries that
 * interpolate share one index of the curve's elevations.
 */
#include "app/session/LevelQueryService.h"

#include "app/session/ProjectSession.h"
#include "numbers/NumberText.h"
#include "platform/LocaleInfo.h"
#include "query/PercentFull.h"
#include "query/QueryOutcomeWords.h"
#include "query/VolumeInterpolation.h"
#include "ui/MessageService.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {

LevelQueryService::LevelQueryService(ProjectSession& session, LocaleInfo& locale,
                                     MessageService& messages)
    : m_session(session), m_locale(locale), m_messages(messages) {}

void LevelQueryService::readCurveElevations() {
    m_curveElevations.update(m_session.curveModel().curve(), m_locale.numberSeparators());
}

bool LevelQueryService::answerTyped(const QString& typed) {
    const QueryResult result =
        queryVolume(typed.toUtf8().toStdString(), m_session.curveModel().curve(),
                    m_locale.numberSeparators(), m_curveElevations);
    return answer(result, typed, AnswerSource::Typed);
}

bool LevelQueryService::answerLevel(double level, AnswerSource source) {
    if (!m_session.isLevelQueryOn()) {
        return false;
    }
    const NumberSeparators format = m_locale.numberSeparators();
    // The level is made into text and read back, so that the answer fits what is shown: 12.34567
    // becomes 12.346 and is asked for as 12.346. The unrounded level is used only if the text does
    // not read back.
    const std::string shown = formatFixed3(level, format);
    const QString shownText = QString::fromStdString(shown);
    // Sent before the query runs, so listeners have the level's text before an answer or a refusal
    // follows.
    emit levelGiven(shownText);
    // The level the box shows is the one answered for, to its three decimals.
    const double asked = toDoubleLocale(shown, format).value_or(level);
    const QueryResult result =
        queryVolumeAt(asked, m_session.curveModel().curve(), format, m_curveElevations);
    return answer(result, shownText, source);
}

bool LevelQueryService::answer(const QueryResult& result, const QString& asked,
                               AnswerSource source) {
    const NumberSeparators format = m_locale.numberSeparators();
    if (result.outcome == QueryOutcome::Volume) {
        VolumeAnswer answer;
        answer.level = result.level;
        answer.volume = result.volume;
        // Can be empty although there is a volume, when the curve's last volume is not a number.
        answer.percentFull = percentFull(result.volume);
        answer.askedAt = m_session.now();
        answer.source = source;
        m_session.setAnswer(answer);
        return true;
    }
    // The earlier answer goes before the message appears, so it is not left on show beside a
    // refusal of another level.
    m_session.clearAnswer();
    m_messages.show(QString::fromStdString(volumeQueryWords(result.outcome, asked.toStdString(),
                                                            format.decimalSeparator)),
                    MessageButtons::Ok, MessageIcon::Exclamation);
    emit refused();
    return false;
}

std::optional<QString> LevelQueryService::levelForVolume(const QString& typed) {
    const LevelQueryResult result =
        queryLevel(typed.toUtf8().toStdString(), m_session.curveModel().curve(),
                   m_locale.numberSeparators(), m_levels, m_curveElevations);
    if (result.outcome == LevelOutcome::Level) {
        return QString::fromStdString(result.levelText);
    }
    // The curve check's words for its first elevation that does not rise or volume that falls.
    const std::string problem =
        result.curveProblem ? describeCurveProblem(*result.curveProblem) : std::string();
    m_messages.show(QString::fromStdString(levelQueryWords(result.outcome, problem)),
                    MessageButtons::Ok, MessageIcon::Exclamation);
    return std::nullopt;
}

// The last row's volume counts as full: with 500 there, a volume of 125 is 25 percent. An empty
// curve gives nothing.
std::optional<double> LevelQueryService::percentFull(double volume) const {
    const StorageCurve& curve = m_session.curveModel().curve();
    const std::optional<double> full =
        curve.empty() ? std::nullopt
                      : toDoubleLocale(curve.back().volume, m_locale.numberSeparators());
    // The namespace is needed: inside the class the plain name finds this one-argument member
    // instead of the free function.
    return full ? tavmeli::percentFull(volume, *full) : std::nullopt;
}

std::optional<LevelOnCurve> LevelQueryService::onCurve(double level) {
    const VolumeResult result = interpolateVolume(level, m_session.curveModel().curve(),
                                                  m_locale.numberSeparators(), m_curveElevations);
    switch (result.status) {
        case VolumeStatus::Ok:
        // A level above the last row still counts as a result, with the volume the interpolation
        // gives for it, while one below the first row gives nothing.
        case VolumeStatus::NoRowAbove:
            return LevelOnCurve{level, result.volume};
        case VolumeStatus::NoRowBelow:
        case VolumeStatus::NotANumber:
            break;
    }
    return std::nullopt;
}

}  // namespace tavmeli
