#pragma once
// Putting an unsettled word to the user. The behaviour of the word-choice dialog
// (what Replace, Add, Ignore, a double click and Cancel do to the word information
// and the user dictionary) lives here; a front end only shows the question and
// collects the user's action: the desktop dialog, a terminal prompt, a script.
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "textio/word_choice.h"

// The ids the dialog closes with.
enum WordChoiceResult {
    kWordChoiceCancel = 2,
    kWordChoiceReplace = 205,  // also after a double click on a suggestion
    kWordChoiceAdd = 206,
    kWordChoiceIgnore = 207,
};

// What the dialog shows when it opens. Texts are code page 1251.
struct WordChoiceView {
    std::string Caption;             // "Ambigous word" or "Unknown word"
    std::string Original;            // the word in question, read-only
    std::string ReplaceWith;         // the editable text, initially the word
    std::string Context;             // the text around the word, read-only
    std::vector<std::string> Items;  // the suggestions, or the single line "(none)"
    bool ListEnabled = false;
    bool CanAdd = false;     // only with a user dictionary
    bool CanIgnore = false;  // only with a user dictionary
};

WordChoiceView MakeWordChoiceView(const AmbigousWordInfo& info, const UserDictionary* dictionary);

// One thing the user did.
struct WordChoiceAction {
    enum Kind { Replace, Add, Ignore, DoubleClick, Cancel };
    Kind What = Cancel;
    std::string Text;  // the editable text when a button was pressed
    int Index = -1;    // the suggestion double-clicked

    static WordChoiceAction Pressed(Kind what, std::string text) {
        return {what, std::move(text), -1};
    }
    static WordChoiceAction Picked(int index) { return {DoubleClick, {}, index}; }
};

// Applies an action: returns the id the dialog closes with, or 0 when the action
// changes nothing and the question stays open (a double click where there is no
// suggestion, Add or Ignore without a user dictionary).
int ApplyWordChoice(AmbigousWordInfo& info, UserDictionary* dictionary,
                    const WordChoiceAction& action);

class WordChoicePrompt {
  public:
    virtual ~WordChoicePrompt() = default;
    // Puts the word to the user until an action closes the question; returns 205,
    // 206, 207 or 2 and leaves the answer in info (and dictionary).
    virtual int Run(AmbigousWordInfo& info, UserDictionary* dictionary);

  protected:
    // Shows the question (again) and waits for the user's next action.
    virtual WordChoiceAction Ask(const WordChoiceView& view) = 0;
};

// Runs prompt when there is one; without a prompt the question is cancelled.
int RunWordChoice(WordChoicePrompt* prompt, AmbigousWordInfo& info, UserDictionary* dictionary);

// Answers from a script, for tests and batch runs; cancels once the script is spent.
// Remembers every question it was shown.
class ScriptedWordPrompt : public WordChoicePrompt {
  public:
    ScriptedWordPrompt() = default;
    explicit ScriptedWordPrompt(std::vector<WordChoiceAction> script)
        : Script(script.begin(), script.end()) {}
    void Push(WordChoiceAction action) { Script.push_back(std::move(action)); }

    std::deque<WordChoiceAction> Script;
    std::vector<WordChoiceView> Shown;

  protected:
    WordChoiceAction Ask(const WordChoiceView& view) override;
};

// A terminal prompt: shows the question as UTF-8 text on out and reads one
// command a line from in (UTF-8): "r [text]" replace, "a [text]" add, "i [text]"
// ignore (text defaults to the word), a suggestion number to pick it, "c" or the
// end of input to cancel.
class StreamWordPrompt : public WordChoicePrompt {
  public:
    StreamWordPrompt(std::istream& in, std::ostream& out) : In(in), Out(out) {}

  protected:
    WordChoiceAction Ask(const WordChoiceView& view) override;

  private:
    std::istream& In;
    std::ostream& Out;
};
