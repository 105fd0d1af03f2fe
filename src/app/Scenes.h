#pragma once

// Registers every scene of the client's storyboards, by storyboard and identifier, so that any screen
// can open any other the way the storyboards allow. Called once at start, before the first screen.
void registerScenes();
