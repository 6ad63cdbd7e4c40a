/*
 * Turns an exception that escapes an event handler into a message box, after which the event loop
 * goes on.
 */
#include "platform/Guard.h"

#include <new>
#include <string>

#include "model/Result.h"
#include "platform/Dialogs.h"

void ShowCurrentException() noexcept {
    try {
        std::string text;
        try {
            // Rethrows the exception being handled so that its type selects the text. Called
            // outside a catch block, this would terminate the program.
            throw;
        } catch (const ERunTimeError& e) {
            text = e.what();
        } catch (const std::bad_alloc&) {
            // Caught before its base std::exception, whose branch would show the library's own
            // wording.
            text = "Out of memory.";
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "An unexpected error ended the action.";
        }
        if (text.empty())
            text = "An unexpected error ended the action.";
        MessageRunTimeError(text);
    } catch (...) {
        // The message box itself failed: nothing more can be told.
    }
}

bool TKavelornApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}
