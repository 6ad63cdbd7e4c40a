// Numbers read from what the user typed into an edit box or sees in a list
// column, with the grammar of the number texts ("." as decimal point, the
// whole text must be the number).
#pragma once

#include <cstdint>
#include <string>

class QLineEdit;
class QListView;

// True when the text is wholly an integer; no message, the focus stays.
bool EditToInt(const QLineEdit* edit, int32_t& value);
// As EditToInt, and only true when the value is at least 1.
bool EditToPositiveInt(const QLineEdit* edit, int32_t& value);
// True when the text is wholly a number; otherwise the edit gets the focus
// with its whole text selected, so that the user can correct it.
bool EditToReal(QLineEdit* edit, double& value);
// As EditToReal, and only true when the value is above 0; a valid value that
// is not leaves the focus where it is.
bool EditToPositiveReal(QLineEdit* edit, double& value);

// Why a field was refused, for the fields whose check has no message of its
// own: the focus goes back with the text selected, and this says what to type.
namespace refusal {
inline constexpr char Number[] = "A number is expected.";
inline constexpr char WholeNumber[] = "A whole number is expected.";
inline constexpr char AtLeastOne[] = "The number must be at least 1.";
inline constexpr char Positive[] = "The value must be positive.";
inline constexpr char Name[] = "A name is expected.";
inline constexpr char Section[] = "The section is not in the library.";
inline constexpr char Material[] = "The material is not in the library.";
inline constexpr char TooLarge[] = "The value is too large.";
} // namespace refusal

// A record as typed, in display units: true when, converted to model units as
// OK converts it, it holds there and back (FitsInUnits). A number can be finite
// as typed and overflow in the conversion (1e308 kip); the model would take it
// and every later save would fail. A section is checked with its derived values.
struct TKnoop;
struct TSteun;
struct TKnoopBelast;
struct TStaafbelast;
struct TProfiel;
struct TMateriaal;
bool TypedFitsInUnits(const TKnoop& typed, int unitSystem);
bool TypedFitsInUnits(const TSteun& typed, int unitSystem);
bool TypedFitsInUnits(const TKnoopBelast& typed, int unitSystem);
bool TypedFitsInUnits(const TStaafbelast& typed, int unitSystem);
bool TypedFitsInUnits(const TProfiel& typed, int unitSystem);
bool TypedFitsInUnits(const TMateriaal& typed, int unitSystem);

// The reason with the name of the field it is about ("Mz: A number is
// expected."); the reason alone when the field has no name.
std::string NamedRefusal(const std::string& field, const std::string& reason);

// Shows the reason in a message box. A reason asked for while one is shown
// (the box takes the focus, which can run another check) is dropped: one
// refusal, one message.
void ShowRefusal(const std::string& reason);

// Refuses the text of a named edit: the reason with the field's name, then the
// focus on the edit with its text selected.
void RefuseEdit(QLineEdit* edit, const std::string& field, const std::string& reason);

// The number in the text of a row of a list column; 0 when it is not wholly one.
int32_t ListBoxToInt(const QListView* list, int row);
double ListBoxToReal(const QListView* list, int row);
