// Localized messages: the records the library declares, and how the message
// libraries pick a text from them.
#include "tests/driver/fixture.h"

#include "platform/mensora.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "resources/messages.h"
#include "support/message.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Declares four messages with chosen gaps in their translations, then checks which text each
// language slot yields, how the records are laid out and how the starting language is read. A
// declared message is a builder that fills a record; in_slot asks the library for one slot's text,
// while the nousar_ calls answer in the current language. That language is state of the whole
// process, so the Messages fixture puts it back after each test, and the starting-language test
// uses child processes.
VK_MESSAGE(msg_prueba_vacio, "prueba.msg", 154, 67112, {.es = u"Vacío", .en = u"Empty", .it = u"Vuoto", .de = u"Leer"})
VK_MESSAGE(msg_prueba_largo, "prueba.msg", 118, 138734, {.es = u"Edición desbloqueada", .en = u"Editing unlocked"})
VK_MESSAGE(msg_prueba_espanol, "prueba.msg", 9, 12345,
           {.es = u"Hola", .en = u"Hello", .fr = u"Bonjour", .resto_en_espanol = true})
VK_MESSAGE(msg_prueba_sin_id, "prueba.msg", 3, 0, {.es = u"No", .en = u"No"})

namespace {

class Messages : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        idioma_al_empezar_ = msidioma_dame_idioma();
    }
    void TearDown() override
    {
        msidioma_set_idioma(idioma_al_empezar_);
        Fixture::TearDown();
    }

private:
    uint32_t idioma_al_empezar_ = 0;
};

registro_mensaje_t record_of(vk_func_mensaje_t builder)
{
    registro_mensaje_t registro;
    // Filling with 0xCD first keeps a field the builder leaves unwritten from passing as null or
    // zero, and gives such bytes the same value in two records compared whole.
    std::memset(&registro, 0xCD, sizeof registro);
    EXPECT_EQ(builder(&registro), &registro);
    return registro;
}

std::u16string in_slot(vk_func_mensaje_t builder, uint32_t slot)
{
    // The copy into a string makes the expectations compare characters; comparing the returned
    // pointers would test identity instead.
    return mensorau_obtener_mensaje(builder, slot);
}

TEST_F(Messages, TheCurrentLanguageGivesTheTextWithoutItsPrefix)
{
    msidioma_set_idioma(vk_idioma::ingles);
    EXPECT_EQ(std::u16string(nousar_original_u(msg_botones_aceptar)), u"Accept");
    EXPECT_EQ(std::u16string(nousar_msglocal_original_u(msg_prueba_vacio)), u"Empty");
    EXPECT_EQ(std::u16string(nousar_msglocal_original_u(msg_prueba_largo)), u"Editing unlocked");
    msidioma_set_idioma(vk_idioma::espanol);
    EXPECT_EQ(msidioma_dame_idioma(), vk_idioma::espanol);
    EXPECT_EQ(std::u16string(nousar_original_u(msg_botones_aceptar)), u"Aceptar");
    EXPECT_EQ(std::u16string(nousar_msglocal_original_u(msg_prueba_sin_id)), u"No");

    // 41 fails the range check, so the error must be reported and the Spanish set just before must
    // still be in force.
    msidioma_set_idioma(41);
    expect_internal_error("idioma < VK_NUM_IDIOMAS");
    EXPECT_EQ(msidioma_dame_idioma(), vk_idioma::espanol);
}

TEST_F(Messages, ASlotWithoutItsOwnTranslationFollowsTheSlotTable)
{
    EXPECT_EQ(in_slot(msg_botones_aceptar, 0), u"Aceptar");
    EXPECT_EQ(in_slot(msg_botones_aceptar, 8), u"Accept");
    EXPECT_EQ(in_slot(msg_botones_aceptar, 5), u"Accetta");
    EXPECT_EQ(in_slot(msg_botones_aceptar, 14), u"Aceptar");
    EXPECT_EQ(in_slot(msg_botones_aceptar, 28), u"Accept");
    EXPECT_EQ(in_slot(msg_entorno_directorio_no_existe, 8),
              u"The directory %s does not exist. Would you like to create it?");

    struct Caso
    {
        uint32_t slot;
        const char16_t* por_defecto;
        const char16_t* resto_en_espanol;
    };
    // Slots 5 and 13 have their own text in msg_prueba_vacio; the others fall back to Spanish (2,
    // 6, 24) or English. With resto_en_espanol the fallback turns to Spanish, except in 10, 13, 39
    // and 40: slot 4 gives "Empty" for one message and "Hola" for the other.
    const Caso casos[] = {
        {1, u"Empty", u"Hola"},  {2, u"Vacío", u"Hola"},   {4, u"Empty", u"Hola"},   {5, u"Vuoto", u"Hola"},
        {6, u"Vacío", u"Hola"},  {10, u"Empty", u"Hello"}, {11, u"Empty", u"Hola"},  {13, u"Leer", u"Hello"},
        {24, u"Vacío", u"Hola"}, {31, u"Empty", u"Hola"},  {39, u"Empty", u"Hello"}, {40, u"Empty", u"Hello"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(in_slot(msg_prueba_vacio, c.slot), c.por_defecto) << "slot " << c.slot;
        // msg_prueba_espanol has its own French text, so slot 1 follows no fallback and is checked
        // after the loop.
        if (c.slot != 1) {
            EXPECT_EQ(in_slot(msg_prueba_espanol, c.slot), c.resto_en_espanol) << "slot " << c.slot;
        }
    }
    EXPECT_EQ(in_slot(msg_prueba_espanol, 1), u"Bonjour");
}

TEST_F(Messages, AnOutOfRangeSlotIsReportedAndGivesEnglish)
{
    EXPECT_EQ(in_slot(msg_botones_cancelar, 41), u"Cancel");
    expect_internal_error("slot");
}

TEST_F(Messages, RecordsAreConstantAndPrefixed)
{
    const registro_mensaje_t a = record_of(msg_botones_aceptar);
    const registro_mensaje_t b = record_of(msg_botones_aceptar);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_STREQ(a.fichero, "botones.msg");
    EXPECT_EQ(a.linea, 1u);
    // The prefix length counts the brackets: five digits and two brackets make 7, and the six
    // digits of 138734 make 8. An id of 0 gives no prefix at all.
    EXPECT_EQ(a.longitud_prefijo, 7u);
    EXPECT_EQ(a.terminador, nullptr);
    EXPECT_EQ(std::u16string(a.textos[8]), u"<74693>Accept");
    for (const WCHAR* texto : a.textos)
        EXPECT_EQ(std::u16string(texto).substr(0, 7), u"<74693>");

    EXPECT_EQ(record_of(msg_prueba_largo).longitud_prefijo, 8u);
    EXPECT_EQ(std::u16string(record_of(msg_prueba_largo).textos[0]), u"<138734>Edición desbloqueada");
    EXPECT_EQ(record_of(msg_prueba_sin_id).longitud_prefijo, 0u);
}

TEST_F(Messages, EqualTextsAreOneConstant)
{
    const registro_mensaje_t r = record_of(msg_botones_aceptar);
    // These compare addresses, not characters: slots that show the same text must point to the
    // same constant.
    EXPECT_EQ(r.textos[14], r.textos[0]);
    EXPECT_EQ(r.textos[28], r.textos[8]);
    EXPECT_EQ(r.textos[1], r.textos[8]);
    EXPECT_NE(r.textos[0], r.textos[8]);
    const registro_mensaje_t no = record_of(msg_botones_no); // "No" in both
    EXPECT_EQ(no.textos[0], no.textos[8]);
    EXPECT_EQ(nousar_original_u(msg_botones_aceptar), nousar_original_u(msg_botones_aceptar));
}

TEST_F(Messages, FetchingAllocatesNothing)
{
    const uint64_t antes = qzarspy_bloques_vivos();
    for (uint32_t slot = 0; slot < VK_NUM_IDIOMAS; ++slot)
        EXPECT_NE(mensorau_obtener_mensaje(msg_entorno_imagenes, slot)[0], 0) << slot;
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
}

// The starting language is read once per process, so each value is tried in
// a process of its own, which must not have asked for the language before.
class StartingLanguage : public vktest::Fixture
{
};

TEST_F(StartingLanguage, TheEnvironmentChoosesIt)
{
    // The threadsafe style starts the test program anew for each child, so a language already read
    // by an earlier test in this process is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A null value stands for an unset variable. Unset, out of range ("41") and not a number
    // ("x1") all end in English.
    const std::pair<const char*, uint32_t> casos[] = {
        {nullptr, vk_idioma::ingles}, {"0", 0}, {"14", 14}, {"41", vk_idioma::ingles}, {"x1", vk_idioma::ingles}};
    for (const auto& [valor, esperado] : casos) {
        if (valor != nullptr)
            setenv("VORMIKA_IDIOMA", valor, 1);
        else
            unsetenv("VORMIKA_IDIOMA");
        // The child hands the language back as its exit status, which can carry it because the
        // slot numbers are small.
        EXPECT_EXIT(std::_Exit(static_cast<int>(msidioma_dame_idioma())),
                    testing::ExitedWithCode(static_cast<int>(esperado)), "")
            << (valor != nullptr ? valor : "unset");
    }
    unsetenv("VORMIKA_IDIOMA");
}

} // namespace
