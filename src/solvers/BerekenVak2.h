#pragma once

class TStructuur;
class TLibrary;

// Renumbers, assembles, solves and writes displacements, member end forces and
// reactions into the structure; Ok tells whether it succeeded. Instability and
// faults in the data are reported through the message seam.
void BerekenVak2(TStructuur& structure, const TLibrary& library, bool& Ok);
