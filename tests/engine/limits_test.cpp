// Container limits reached by searches and generation: results and forms stop at the
// 16-bit limit and say so instead of wrapping.
#include <gtest/gtest.h>

#include <string>

#include "engine/generate_struct.h"
#include "engine/recurse_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/engine/engine_test_support.h"

using tolkara::test::Dict;

namespace {

// One lemma "q" whose ending tree is `count` empty-ending forms, linked directly.
WordNode* LemmaWithForms(unsigned long count) {
    FormNode* first = new FormNode();
    first->SetFormDescIndex(static_cast<unsigned short>(count % 1000));
    Node* last = first;
    for (unsigned long i = 1; i < count; ++i) {
        FormNode* form = new FormNode();
        form->SetFormDescIndex(static_cast<unsigned short>((count - i) % 1000));
        last->SetNextNode(form, nullptr);
        last = form;
    }
    WordNode* word = new WordNode();
    word->SetEndingIndex(Dict().GetEndingTable().AddNode(first));
    RecurseInfo flat(false);
    Dict().GetRoot()->AddWord("q", &flat)->AddSubNode(word, &flat);
    return word;
}

}  // namespace

TEST(EngineLimits, ResultsAndFormsStopAtTheContainerLimit) {
    tolkara::test::ResetEngine();
    const unsigned long kForms = 70000;
    WordNode* word = LemmaWithForms(kForms);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), static_cast<long>(kForms));

    SearchStruct search("q", SearchFlags{});
    EXPECT_TRUE(Dict().SearchWord(search, false));
    EXPECT_EQ(search.Results.GetCount(), tolkara::kMaxCount);
    EXPECT_TRUE(search.IsTruncated());
    EXPECT_EQ(search.GetUniqueFormNodesCount(word), tolkara::kMaxCount);

    GenerateStruct forms(false, 128);
    Dict().GenerateForms(*word, forms);
    ASSERT_EQ(forms.Endings.GetCount(), tolkara::kMaxCount);
    EXPECT_EQ(forms.Forms.GetCount(), tolkara::kMaxCount);
    EXPECT_TRUE(forms.IsTruncated());
    for (unsigned short i = 1; i < forms.Forms.GetCount(); ++i)
        ASSERT_LE(forms.Forms[i - 1]->GetFormDescIndex(), forms.Forms[i]->GetFormDescIndex());
    tolkara::test::ResetEngine();
}
