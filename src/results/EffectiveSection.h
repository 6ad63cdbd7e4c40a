// Effective section of class-4 members: effective widths of the compressed
// plates by the plate-buckling reduction of EN 1993-1-5 4.4, and the effective
// elastic moduli about both axes. Plate sizes in mm, areas in cm2, moduli in cm3.
#pragma once

#include "model/Kern.h"

struct TEffectiveWidths {
    double Aeff = 0; // cm2
    double Bf = 0;   // effective compression flange, with web and root where there are
    double Hw = 0;   // effective web height
    double Be1 = 0;  // web part at the compressed edge
    double Be2 = 0;  // web part at the neutral axis or the other edge
    double PsiW = 1; // web stress ratio the widths were found with (after the shift
                     // of the neutral axis of a web in bending)
    // The length of the web's compressed flat that does not carry and the
    // carrying part next to its compressed edge, where that length begins; the
    // same for a flange of a rectangular tube.
    double WebLost = 0, WebBe1 = 0;
    double FlangeLost = 0, FlangeBe1 = 0;
};

struct TEffectiveProps {
    double Z = 0;    // extreme-fibre distance, mm
    double Weff = 0; // cm3
};

// psiW and psiF are the stress ratios of the web and of the flanges.
TEffectiveWidths EffectiveWidths(const TProfiel& section, const TMateriaal& material, double psiW,
                                 double psiF);
TEffectiveProps EffectivePropsMajor(const TProfiel& section, double psiW,
                                    const TEffectiveWidths& widths);
TEffectiveProps EffectivePropsMinor(const TProfiel& section, const TEffectiveWidths& widths);
