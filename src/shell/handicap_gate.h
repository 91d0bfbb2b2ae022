#pragma once
// The gates in front of the handicap windows when the handicap features are off for the golfer in use:
// when the golfer's own record has them on, they are switched on for the session; otherwise the
// enable-handicap window is offered. With the features on, the main window is enabled.

// For the owner (gCurrentGolfer 0): reads the owner's settings record.
void CheckHandicapFeature();
// For golfer gCurrentGolfer (1 to 8): reads his golfer record.
void CheckGolferHandicapFeature();
