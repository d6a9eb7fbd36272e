#pragma once

// Makes fontconfig's configuration one of the program's own: the folders of the faces the layouts
// use and the system's default rendering rules for them. Done before anything asks fontconfig for a
// font; if it cannot be built, the system's configuration is loaded as usual.
void UseOwnFontConfiguration();
