#pragma once
// The bundle's pictures, drawn in one style: flat shapes on soft blue
// gradients (the colours of the graph palette), light top edges, dark text.
#include <QString>

// Writes every picture into `folder`; answers the number of files written.
int WriteArtwork(const QString& folder);
