#pragma once

#include "core/prelude.h"
#include "engine/canvas/text.h"

namespace Vexlo
{

// One fragment of a label.
struct LocalizeContent
{
    std::string content;
    bool isLocalize = false; // A term to translate, as against a number or a name.
};

// Where translation would hook in. The game has one language, so every term passes through unchanged.
namespace LocalizationWrapper
{

// A label and what it is made of.
struct TextTransInfo
{
    Ref<Text> textTrans;
    std::vector<LocalizeContent> listContent;

    TextTransInfo() = default;
    TextTransInfo(Text& text, std::vector<LocalizeContent> fragments);
    TextTransInfo(Text& text, std::string term, std::string prefix, std::string suffix);

    void Localize() const;
};

// One entry for each label ever given to `Translation`.
std::vector<TextTransInfo>& listTextTransInfo();

std::string CurrentLanguage();
inline void ChangeLanguage(std::string_view /*language*/) {}
inline void LocalizeAll(bool /*isForce*/) {}
std::string GetTranslation(std::string term);

// Sets the label and remembers its fragments.
void Translation(Text& text, std::string term, std::string suffix = "", std::string prefix = "");
void Translation(Text& text, std::vector<LocalizeContent> listContent);

} // namespace LocalizationWrapper

} // namespace Vexlo
