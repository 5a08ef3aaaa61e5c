#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "query/CurveElevationIndex.h"
#include "query/LevelForVolume.h"
#include "query/VolumeQuery.h"
#include "session/VolumeAnswer.h"

namespace tavmeli {

class LocaleInfo;
class MessageService;
class ProjectSession;

// A level with the storage curve's volume at it.
struct LevelOnCurve {
    double level = 0.0;
    double volume = 0.0;
};

// The volume query that Get Volume, "Use this level" and "Follow the gauge" ask: a level in, the
// answer into the session, or a refusal with its message (and no answer left on show); and its
// inverse for "Level for a volume…", which leaves the session's answer as it is. It reads the
// curve's elevations once per curve revision.
class LevelQueryService final : public QObject {
    Q_OBJECT
  public:
    LevelQueryService(ProjectSession& session, LocaleInfo& locale, MessageService& messages);

    // The text typed in the level box, read by the user's separators; false when refused.
    bool answerTyped(const QString& typed);
    // A level given as a number: it is asked for as the level box shows it, "0.000" in the user's
    // decimal sign. False when refused, and also, with nothing changed, while the query is off.
    bool answerLevel(double level, AnswerSource source);
    // The curve's volume at the level as the curve is now; nothing when the level lies below the
    // first row or a cell the interpolation meets is not a number (0 when no row lies above it).
    std::optional<LevelOnCurve> onCurve(double level);
    // The level at which the curve holds the typed volume, in the user's decimal sign; nothing,
    // after the message that fits, when it has none.
    std::optional<QString> levelForVolume(const QString& typed);
    // How full the reservoir is at the volume: over the curve's last volume, as the curve is now.
    std::optional<double> percentFull(double volume) const;
    // Reads the curve's elevations now, so that the first answer comes as quickly as the others.
    void readCurveElevations();

  Q_SIGNALS:
    // A level given as a number is about to be asked for, as the level box shows it.
    void levelGiven(const QString& levelText);
    // The query refused the level and its message was shown.
    void refused();

  private:
    bool answer(const QueryResult& result, const QString& asked, AnswerSource source);

    ProjectSession& m_session;
    LocaleInfo& m_locale;
    MessageService& m_messages;
    CurveElevationIndex m_curveElevations;
    LevelForVolume m_levels;
};

}  // namespace tavmeli
