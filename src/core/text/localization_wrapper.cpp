/*
 * Joins the fragments of a label into one text and remembers them in a list kept in the run state.
 * Both forms of Translation end in the one that takes fragments, which stores the entry and then
 * has Localize write to the label. Terms are joined as they stand: isLocalize is stored but not
 * consulted here.
 */
#include "core/text/localization_wrapper.h"

#include "platform/device.h"
#include "platform/run_state.h"

namespace Vexlo::LocalizationWrapper
{

TextTransInfo::TextTransInfo(Text& text, std::vector<LocalizeContent> fragments)
    : textTrans(text), listContent(std::move(fragments))
{}

TextTransInfo::TextTransInfo(Text& text, std::string term, std::string prefix, std::string suffix)
    : TextTransInfo(text, {{std::move(prefix), false}, {std::move(term), true}, {std::move(suffix), false}})
{}

void TextTransInfo::Localize() const
{
    std::string whole;
    for (const LocalizeContent& fragment : listContent)
        whole += fragment.content;
    textTrans->SetText(whole);
}

std::vector<TextTransInfo>& listTextTransInfo()
{
    return Platform::RunState<std::vector<TextTransInfo>>();
}

std::string CurrentLanguage()
{
    return Platform::Device::systemLanguage();
}

std::string GetTranslation(std::string term)
{
    return term;
}

void Translation(Text& text, std::string term, std::string suffix, std::string prefix)
{
    // The constructor takes the prefix before the suffix, the reverse of the order here. The
    // temporary entry only puts the three fragments in sequence.
    Translation(text, TextTransInfo(text, std::move(term), std::move(prefix), std::move(suffix)).listContent);
}

void Translation(Text& text, std::vector<LocalizeContent> listContent)
{
    std::vector<TextTransInfo>& labels = listTextTransInfo();
    // A label met before has its entry overwritten, so setting it again does not lengthen the
    // list.
    const auto known = std::ranges::find(labels, Ref(text), &TextTransInfo::textTrans);
    TextTransInfo& label = known == labels.end() ? labels.emplace_back() : *known;
    label = {text, std::move(listContent)};
    label.Localize();
}

} // namespace Vexlo::LocalizationWrapper
