#pragma once

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace PellixQuenby {
class PellixUIBasePage;
}

namespace Playtest {

class Session;

// Taps as a player does who takes the game as it comes: what is not there, is off or is covered, is left alone.
class Hands {
public:
    explicit Hands(Session& session) : session(session) {}

    // The first match that a finger can reach, once the pages stand still. False when there is none.
    bool Tap(std::string_view path);
    // Scrolls it into view if need be.
    bool Tap(Engine::GameObject& object);
    bool TapDistrict(int id);
    // Follows the tutorial, takes what is free and closes the rest, until the page of that name is on top; failing
    // that, the main page. Throws Failure at a page that there is no way out of.
    bool ReturnTo(std::string_view pageName);
    bool IsOn(std::string_view pageName);
    // Leaves the lesson of that phase to whoever plays after, as a player who meets it would: once it runs, no tap is
    // made and no page is left.
    void LeaveLesson(std::string phase) { leftLesson = std::move(phase); }
    bool IsLeftLessonPlaying() const;

private:
    void Settle();
    void Dismiss(const PellixQuenby::PellixUIBasePage& page);

    Session& session;
    std::string leftLesson;
};

}  // namespace Playtest
