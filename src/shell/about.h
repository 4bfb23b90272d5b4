// The About boxes. Those of the joint and anchor tools lead on to their version histories.
#pragma once

namespace kit {

void showSuiteAbout();
void showSingleBeamAbout();
void showJointAbout();
void showAnchorAbout();

}  // namespace kit
