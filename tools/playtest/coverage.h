#pragma once

#include <string>
#include <vector>

// Looks at what is drawn over the pages: whether it hides what the player must read or press, and whether what the
// player must press is large enough for a thumb.
namespace Playtest {

// A visible text or button of the pages in view (the page in focus, and the info bar beside the main page) or of a tip
// rising over them, of which more than a sliver lies under something drawn over it that is part neither of its own page
// nor of one that began to show after it: the tutorial's speech box, Poppy or hand, a toast, another page. The
// tutorial's dim counts over its own target alone, since darkening the rest is its purpose; a text or button of a
// pop-up that the hole's edge cuts, partly lit and partly dimmed, is named as well.
std::vector<std::string> FindCoveredNodes();

// Pages lie in the order they began to show. Something of an open page, its letters or the face of a panel or picture,
// of which more than a sliver lies under something of a page that began to show before it, as a banner under the
// main page's buttons. The pages beneath a pop-up's dim, and those on their way out, are set aside.
std::vector<std::string> FindPagesUnderEarlierOnes();

// A text whose letters run over an icon of its page, a picture smaller than they are that it is not written on, such
// as a title over its card's quality letter.
std::vector<std::string> FindLettersOverPictures();

// The share of the screen where the city shows: where no page, tip or flying reward draws solid colour or letters.
float WorldShare();

// Every button that takes taps, on a page or in the city, narrower or lower than a thumb needs.
std::vector<std::string> FindSmallTargets();

}  // namespace Playtest
