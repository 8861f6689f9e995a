#pragma once

#include "shell/record/MinuteTicker.h"
#include "shell/record/VisitRecorder.h"

#include "core/Scoreboard.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <optional>

namespace zorbatel::testing {

// A ticker that ticks when the test says.
class ManualTicker : public record::MinuteTicker {
public:
    void start(std::function<void()> onMinute) override { onMinute_ = std::move(onMinute); }
    void stop() override { onMinute_ = {}; }
    bool running() const { return bool(onMinute_); }
    void tick()
    {
        if (onMinute_)
            onMinute_();
    }

private:
    std::function<void()> onMinute_;
};

// A clock that moves ten seconds each time it is read, from 5 March 2024 at
// nine, and visits numbered v1, v2...
class ScriptedSources {
public:
    record::VisitSources sources()
    {
        return {[this] {
                    const QDateTime now = time_;
                    time_ = time_.addSecs(10);
                    return now;
                },
                [this] { return QStringLiteral("v%1").arg(++visits_); }};
    }

private:
    QDateTime time_{QDate(2024, 3, 5), QTime(9, 0)};
    int visits_ = 0;
};

// Drives a recorder as the exercise windows of edition 2 would, each window
// keeping its own counters, from words: "start 3" (exercise 3), "right tap", "wrong drag",
// "reset", "moved", "minute", "end".
class ScriptedWindow {
public:
    ScriptedWindow(record::VisitRecorder &recorder, ManualTicker &ticker) : recorder_(recorder), ticker_(ticker) {}

    // False for a word it does not know.
    bool play(const QString &event)
    {
        const QStringList words = event.split(u' ');
        if (words[0] == u"start" && words.size() == 2) {
            exercise_ = words[1].toInt();
            recorder_.started(exercise_, QStringLiteral("Italiano"), shown());
        } else if ((words[0] == u"right" || words[0] == u"wrong") && words.size() == 2) {
            const auto way = answerWay(words[1]);
            if (!way)
                return false;
            const bool right = words[0] == u"right";
            right ? score().addRight() : score().addWrong();
            recorder_.answered(right, *way, shown());
        } else if (event == u"reset") {
            score().reset();
            recorder_.countsReset();
        } else if (event == u"moved") {
            recorder_.movedOn();
        } else if (event == u"minute") {
            ticker_.tick();
        } else if (event == u"end") {
            recorder_.ended();
        } else {
            return false;
        }
        return true;
    }

private:
    static std::optional<record::AnswerWay> answerWay(const QString &word)
    {
        const QStringList ways{"drag", "tap", "keyboard", "switch"};
        const qsizetype index = ways.indexOf(word);
        return index < 0 ? std::nullopt : std::optional(static_cast<record::AnswerWay>(index));
    }
    Scoreboard &score() { return scores_[exercise_]; }
    record::ShownCounts shown() { return {score().correct(), score().wrong()}; }

    record::VisitRecorder &recorder_;
    ManualTicker &ticker_;
    int exercise_ = 0;
    std::map<int, Scoreboard> scores_;
};

}  // namespace zorbatel::testing
