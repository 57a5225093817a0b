#include "textio/word_prompt.h"

#include <cstdlib>
#include <istream>
#include <ostream>

#include "textutil/cp1251.h"

WordChoiceView MakeWordChoiceView(const AmbigousWordInfo& info, const UserDictionary* dictionary) {
    WordChoiceView view;
    view.Original = info.Word ? info.Word : "";
    view.ReplaceWith = view.Original;
    view.Context = info.Context ? info.Context : "";
    unsigned short count = info.Suggestions.GetCount();
    if (count > 0) {
        view.Caption = "Ambigous word";
        for (unsigned short i = 0; i < count; ++i) {
            const Suggestion* s = info.Suggestions[i];
            view.Items.push_back(s && s->Text ? s->Text : "");
        }
        view.ListEnabled = true;
    } else {
        view.Caption = "Unknown word";
        view.Items.push_back("(none)");
        view.ListEnabled = false;
    }
    view.CanAdd = view.CanIgnore = dictionary != nullptr;
    return view;
}

int ApplyWordChoice(AmbigousWordInfo& info, UserDictionary* dictionary,
                    const WordChoiceAction& action) {
    switch (action.What) {
        case WordChoiceAction::Replace:
            info.SetWord(action.Text.c_str());
            return kWordChoiceReplace;
        case WordChoiceAction::Add:
            if (!dictionary)
                return 0;
            // The word as it came in maps to the text the user settled on.
            dictionary->AddReplaceWord(info.Word, action.Text.c_str());
            info.SetWord(action.Text.c_str());
            return kWordChoiceAdd;
        case WordChoiceAction::Ignore:
            if (!dictionary)
                return 0;
            dictionary->AddIgnoreWord(info.Word);
            info.SetWord(action.Text.c_str());
            return kWordChoiceIgnore;
        case WordChoiceAction::DoubleClick: {
            if (action.Index < 0 || action.Index >= info.Suggestions.GetCount())
                return 0;
            const Suggestion* s = info.Suggestions[static_cast<unsigned short>(action.Index)];
            info.SetWord(s->Text);
            info.SelectedIndex = static_cast<short>(action.Index);
            return kWordChoiceReplace;
        }
        case WordChoiceAction::Cancel:
            return kWordChoiceCancel;
    }
    return kWordChoiceCancel;
}

int WordChoicePrompt::Run(AmbigousWordInfo& info, UserDictionary* dictionary) {
    const WordChoiceView view = MakeWordChoiceView(info, dictionary);
    // A front end that keeps sending actions that change nothing is cut short.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int result = ApplyWordChoice(info, dictionary, Ask(view));
        if (result != 0)
            return result;
    }
    return kWordChoiceCancel;
}

int RunWordChoice(WordChoicePrompt* prompt, AmbigousWordInfo& info, UserDictionary* dictionary) {
    return prompt ? prompt->Run(info, dictionary) : kWordChoiceCancel;
}

WordChoiceAction ScriptedWordPrompt::Ask(const WordChoiceView& view) {
    Shown.push_back(view);
    if (Script.empty())
        return {};
    WordChoiceAction action = std::move(Script.front());
    Script.pop_front();
    return action;
}

WordChoiceAction StreamWordPrompt::Ask(const WordChoiceView& view) {
    using tolkara::Cp1251ToUtf8;
    Out << view.Caption << ": " << Cp1251ToUtf8(view.Original) << "\n";
    if (!view.Context.empty())
        Out << "  " << Cp1251ToUtf8(view.Context) << "\n";
    if (view.ListEnabled) {
        for (std::size_t i = 0; i < view.Items.size(); ++i)
            Out << "  " << i + 1 << ") " << Cp1251ToUtf8(view.Items[i]) << "\n";
    } else {
        Out << "  " << view.Items.front() << "\n";
    }
    Out << "[r]eplace" << (view.CanAdd ? ", [a]dd" : "") << (view.CanIgnore ? ", [i]gnore" : "")
        << (view.ListEnabled ? ", a number" : "") << ", [c]ancel> " << std::flush;
    std::string line;
    if (!std::getline(In, line))
        return {};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::string text;
    if (line.size() > 2 && line[1] == ' ')
        text = tolkara::Utf8ToCp1251(line.substr(2));
    else
        text = view.ReplaceWith;
    if (!line.empty() && line[0] >= '1' && line[0] <= '9') {
        char* end = nullptr;
        long n = std::strtol(line.c_str(), &end, 10);
        if (*end == 0 && n >= 1 && n <= static_cast<long>(view.Items.size()))
            return WordChoiceAction::Picked(static_cast<int>(n - 1));
        return WordChoiceAction::Picked(-1);  // stays open
    }
    switch (line.empty() ? 'r' : line[0]) {
        case 'r':
        case 'R':
            return WordChoiceAction::Pressed(WordChoiceAction::Replace, text);
        case 'a':
        case 'A':
            return WordChoiceAction::Pressed(WordChoiceAction::Add, text);
        case 'i':
        case 'I':
            return WordChoiceAction::Pressed(WordChoiceAction::Ignore, text);
        case 'c':
        case 'C':
            return {};
        default:
            return WordChoiceAction::Picked(-1);  // not understood: ask again
    }
}
