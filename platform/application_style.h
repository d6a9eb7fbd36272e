#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).

// Puts in the application's style: the toolkit's own, with the icons that only an overflowing
// menu bar or tool bar shows made when one is first drawn.
void UseApplicationStyle();
