#pragma once
// A handful of lemmas that show the rules of the analyses one by one.

namespace tolkara::testing {

// стол (a rare plural), ходя (ходи twice: present and imperative), да twice (particle and
// conjunction, one description code), глава, иначе (no descriptions at all), боря ("+" се,
// "I", "G" and "M" information), тест (twelve forms spelled тест, for long annotations),
// гора and горя (гори as a noun plural and as two verb forms: descriptions A, B, A).
inline const char* const kSmallEntries =
    "L\tстол\tСнм\n"
    "F\tстол\tСнмен\t-\t-\tM\n"
    "F\tстола\tСнмеч\t-\t-\t-\n"
    "F\tстолове\tСнмм\t-\t0\t-\n"
    "L\tходя\tГнп\n"
    "F\tходя\tГдс1е\t-\t-\tM\n"
    "F\tходи\tГдс3е\t-\t-\t-\n"
    "F\tходи\tГпов2е\t-\t-\t-\n"
    "L\tда\tЧ\n"
    "F\tда\tНеизм\t-\t-\tM\n"
    "L\tда\tСъюз\n"
    "F\tда\tНеизм\t-\t-\tM\n"
    "L\tглава\tСнж\n"
    "F\tглава\tСнжен\t-\t-\tM\n"
    "F\tглавата\tСнжеч\t-\t-\t-\n"
    "F\tглави\tСнжм\t-\t-\t-\n"
    "L\tиначе\t-\n"
    "F\tиначе\t-\t-\t-\tM\n"
    "L\tборя\tГнп\t+:се\tI:речник\tG:несв.\tM:провер.\n"
    "F\tборя\tГдс1е\t-\t-\tM\n"
    "F\tбори\tГдс3е\t-\t-\t-\n"
    "L\tтест\tГнп\n"
    "F\tтест\tГдс1е\t-\t-\tM\n"
    "F\tтест\tГдс2е\t-\t-\t-\n"
    "F\tтест\tГдс3е\t-\t-\t-\n"
    "F\tтест\tГдс1м\t-\t-\t-\n"
    "F\tтест\tГдс2м\t-\t-\t-\n"
    "F\tтест\tГдс3м\t-\t-\t-\n"
    "F\tтест\tГда1е\t-\t-\t-\n"
    "F\tтест\tГда3е\t-\t-\t-\n"
    "F\tтест\tГдн3е\t-\t-\t-\n"
    "F\tтест\tГпов2е\t-\t-\t-\n"
    "F\tтест\tГпов2м\t-\t-\t-\n"
    "F\tтест\tГпмин\t-\t-\t-\n"
    "L\tгора\tСнж\n"
    "F\tгора\tСнжен\t-\t-\tM\n"
    "F\tгори\tСнжм\t-\t-\t-\n"
    "L\tгоря\tГнп\n"
    "F\tгоря\tГдс1е\t-\t-\tM\n"
    "F\tгори\tГдс3е\t-\t-\t-\n"
    "F\tгори\tСнжм\t-\t-\t-\n";

}  // namespace tolkara::testing
