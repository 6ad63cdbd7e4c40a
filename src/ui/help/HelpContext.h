// The help context: one program-wide number naming the window the user works
// in. Every Help button and F1 pass the number in force; only the commands
// that open a window write it.
#pragma once

#include <cstdint>
#include <string>

extern int32_t HelpContextId;
// Set at start; our help window serves its topics in its place.
extern std::string HelpFile;

namespace HelpContext {
constexpr int32_t MainWindow = 10;
constexpr int32_t FileDialogs = 100;
constexpr int32_t JointTable = 205;
constexpr int32_t MemberTable = 206;
constexpr int32_t SupportTable = 207;
constexpr int32_t JointLoadTable = 208;
constexpr int32_t MemberLoadTable = 209;
constexpr int32_t SectionTable = 211;
constexpr int32_t MaterialTable = 212;
constexpr int32_t Temperature = 213;
constexpr int32_t Units = 214;
constexpr int32_t LoadCases = 2095;
constexpr int32_t DrawingOptions = 301;
constexpr int32_t JointDisplacements = 501;
constexpr int32_t MemberForces = 502;
constexpr int32_t MemberStresses = 503;
constexpr int32_t Buckling = 504;
constexpr int32_t Reactions = 505;
constexpr int32_t NTMForces = 506;
constexpr int32_t NTMStresses = 507;
constexpr int32_t MemberDesign = 508;
constexpr int32_t DetailedDesign = 509;
constexpr int32_t JointEditor = 2053;
constexpr int32_t MemberEditor = 2062;
} // namespace HelpContext
