#pragma once
// The few engine and container accessors the analyses read, gathered in one place.
#include <cstddef>

class Description;
class FormNode;
class GenerateStruct;
class SearchStruct;
class WordNode;

namespace tolkara {

std::size_t ResultCount(const SearchStruct& search);
const char* DescriptionCode(const Description* description);
const char* DescriptionShort(const Description* description);
const char* DescriptionLong(const Description* description);
bool IsMainForm(const FormNode* form);
std::size_t EndingCount(const GenerateStruct& forms);
const char* EndingAt(const GenerateStruct& forms, std::size_t i);
const FormNode* FormAt(const GenerateStruct& forms, std::size_t i);

// Generates the forms of `lemma` (main forms only, or all) into `forms` with the
// capacity every caller uses, 128.
void GenerateLemmaForms(const WordNode* lemma, GenerateStruct& forms);

// Index of the form of a main-form generation that supplies the main form: the first
// with the main-form flag, else the first one; -1 when there is no form at all.
long MainFormIndex(const GenerateStruct& forms);

}  // namespace tolkara
