#pragma once

namespace Pellix {

class PellixDistrictController;

// Coming back from a building page is the moment for the next lesson, an offer or a request.
// Each check answers whether it has taken the screen.
namespace AfterCloseCheck {

bool OfRefitPage();
bool OfMainBodyPage();

// A player who finds the second screening room unaided joins its lesson at the build button.
void JoinScreeningRoomPhase(const PellixDistrictController& district);
// The lessons that wait for a construction finish it at no charge.
bool IsSpeedUpFree();

}  // namespace AfterCloseCheck
}  // namespace Pellix
