/*
 * Holds the help texts as one constant table and looks them up by help context number.
 * FindHelpTopic walks the table and hands out a pointer to the matching row, from which
 * THelpWindow::ShowTopic builds its page; HelpTopics gives access to the whole table. The table is
 * filled during static initialization and does not change afterwards, so pointers and references
 * into it hold until the statics are destroyed at exit. The static initialization of another
 * source file must not ask for a topic, because the table may not be built by then.
 */
#include "ui/help/HelpTopics.h"

#include "ui/help/HelpContext.h"

namespace {
using namespace HelpContext;

// A row gives number, title and text in the order of THelpTopic's fields; title and text swapped
// would still compile. Adjacent literals are joined without a separator, so a piece that runs on
// into the next line needs its own blank at the end. Two newlines start a new paragraph: ShowTopic
// splits there, which gives the main window's topic four paragraphs. A single newline would show
// only as a blank in the HTML page. Markup characters are escaped there and appear as typed. A new
// constant in HelpContext needs a row here, or its help shows the line for a missing topic.
const std::vector<THelpTopic> topics = {
    {MainWindow, "The main window",
     "The main window shows the structure: joints, members, supports and loads, and after a "
     "calculation the deformed shape and the internal-force diagrams.\n\n"
     "Enter a structure with the Structure and Loads menus, or open a file with File, Open "
     "(F3). Choose Calculate to solve it, and the Results menu to see displacements, forces, "
     "stresses and the member checks.\n\n"
     "Redraw (Ctrl+D) resets zoom, shift and viewing angles. The tool bar zooms, shifts and "
     "rotates the view; a space structure is drawn in a parallel projection.\n\n"
     "Closing the program asks whether an unsaved structure or library should be saved first. "
     "Answer Yes to go back and save it with the File menu; No gives up the changes."},
    {FileDialogs, "Files",
     "Structures are kept in Kavelorn files (.kvl), the sections and materials in a library "
     "file (.lbr). The default library Kavelorn.lbr is read from the working folder when the "
     "program starts, or from the program's own folder when the working folder has none.\n\n"
     "Text Out writes the report as a text file (.txt) and Text In reads such a file back. "
     "DXF files exchange the geometry with drawing programs; Combine adds the joints and "
     "members of a second structure file to the current structure.\n\n"
     "Saving to another file that already exists asks before it is replaced."},
    {JointTable, "Joint coordinates",
     "Each joint has a number and its coordinates X, Y and Z in the length unit of the chosen "
     "unit system. Y points upward. A plane structure uses X and Y only.\n\n"
     "Joints are numbered 1 to n without gaps. Copy or Move repeats or shifts a range of "
     "joints. OK stores the table in the structure."},
    {MemberTable, "Member data",
     "A member joins two joints and has a cross-section and a material from the library, a "
     "hinge code (0 none, B at the begin joint, E at the end joint, 2 at both ends) and a "
     "rotation angle of the section about the member axis in degrees.\n\n"
     "Enter the joints first; sections and materials can be renamed for a range of members."},
    {SupportTable, "Support joints",
     "For each support joint give a code per direction: blank for free, R for restrained, S "
     "for a spring with its constant, D for a prescribed displacement with its value. "
     "Rotations can be restrained in frames only."},
    {JointLoadTable, "Joint loads",
     "A joint load acts on one joint in one of the nine load cases: forces Fx, Fy, Fz in the "
     "global directions and moments Mx, My, Mz. The load cases are combined with the factors "
     "of Load Combinations."},
    {MemberLoadTable, "Member loads",
     "A member load acts on one member in one load case. Types: 1 point load at distance a, 2 "
     "point moment at distance a, 3 uniform load over the whole member, 4 symmetrical "
     "trapezoid: rising from 0 at each end over the transition a to the full value in the "
     "middle, 5 linear load over the length b from a. Directions are in member axes (L) or global axes "
     "(G)."},
    {SectionTable, "Cross-sections",
     "The library holds the cross-sections: area, second moments, torsion constant, section "
     "moduli, dimensions and mass per metre, with the shape and fabric letters used by the "
     "steel check. Changes mark the library unsaved; save it with File, Save Library."},
    {MaterialTable, "Material data",
     "Each material has a modulus of elasticity E, a shear modulus G, a yield stress and a "
     "thermal expansion coefficient. Material files (.mtl) can be loaded and saved here."},
    {Temperature, "Temperature",
     "A uniform temperature change of all members, in degrees. Members that cannot expand "
     "freely get axial forces from it."},
    {Units, "Units",
     "Choose one of the six unit systems: kN with m or mm, kips with ft or in, kg with m or "
     "mm. Values are kept in fixed units inside the program; only display and input change."},
    {LoadCases, "Load case combinations",
     "Give each of the nine load cases a name and a factor. The loads of all cases, each "
     "multiplied by its factor, act together in the calculation."},
    {DrawingOptions, "Drawing options",
     "Choose what the main window shows (numbers, sections, loads, supports, deformed shape, "
     "internal-force diagrams), the scale factors of loads, displacements and diagrams, and "
     "the colours."},
    {JointDisplacements, "Joint displacements",
     "The calculated displacements and rotations of every joint in global directions."},
    {MemberForces, "Member forces",
     "The forces and moments at both ends of every member in member axes."},
    {MemberStresses, "Member stresses",
     "The stresses at the member ends, compared with the limits of the material: normal and "
     "bending stresses with the yield stress, shear and torsion with 0.58 times it."},
    {Buckling, "Buckling",
     "The buckling table lists, for every member in compression, its slenderness and the "
     "allowed compression force with the safety factors of the library."},
    {Reactions, "Reactions",
     "The forces and moments that the supports exert on the structure, in global directions."},
    {NTMForces, "Internal forces",
     "Axial force, shear forces, torsional and bending moments along the selected members of "
     "a frame, with their maxima, shown in a list and as diagrams in the main window."},
    {NTMStresses, "Internal stresses",
     "The stresses along the selected members of a frame, with the resulting stress and its "
     "maximum."},
    {MemberDesign, "Member design",
     "The steel check of every member: cross-section resistances, flexural and "
     "lateral-torsional buckling and the deflection limit, with the smallest acceptable "
     "section of the same shape."},
    {DetailedDesign, "Detailed design",
     "The step-by-step justification of the steel check of one member, which can be "
     "printed."},
    {JointEditor, "Joint",
     "Change the coordinates of the joint picked in the drawing. The change is stored in the "
     "structure at once."},
    {MemberEditor, "Member",
     "Change the section, material, hinge code or angle of the member between the two joints "
     "picked in the drawing. The change is stored in the structure at once."},
};
} // namespace

// The caller gets the table itself, not a copy, with the rows in the order written above, which is
// not the order of their numbers.
const std::vector<THelpTopic>& HelpTopics() {
    return topics;
}

// Compares the number with one row after another. For example, 2062 passes the 23 rows before it
// and returns the last one, while 210 matches none and gives nullptr. The result points into the
// table, so the caller must not delete it.
const THelpTopic* FindHelpTopic(int32_t context) {
    // The loop variable must stay a reference: with a copy, the address returned would be that of
    // a local that is gone after the return. The rows do not ascend, as 2095 stands before 301, so
    // a binary search could miss topics. If two rows had the same number, the first would be
    // found.
    for (const THelpTopic& topic : topics)
        if (topic.Context == context)
            return &topic;
    // The caller has to test for this; ShowTopic then names the number in place of a topic.
    return nullptr;
}
