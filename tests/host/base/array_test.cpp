// Typed dynamic arrays.
#include "tests/driver/fixture.h"

#include "platform/qzarmem.h"
#include "platform/serixa.h"
#include "support/memory.h"

#include <string>

namespace {

// Exercises the arrays of pointers, scalars and texts through their public functions, using a
// small counted record to see who owns what. Records made by the helpers pass to the array that
// stores them and are released by the destroy callback given when the array is destroyed or
// reduced. Misuse is expected to leave an internal error, which a test collects right after the
// call that caused it. The destruction counter is shared by the tests, so each one that checks it
// sets it to zero first.
class Arrays : public vktest::Fixture
{
};

struct punto_t
{
    int x = 0;
};

int destroyed = 0;

// The callback receives the address of the pointer, not the pointer, and counts one call per
// record.
void destroy_punto(void** elemento)
{
    ++destroyed;
    vk::destroy(reinterpret_cast<punto_t**>(elemento));
}

// Makes a separate record, so that the source and the copied array can each destroy their own.
void* copy_punto(const void* elemento)
{
    auto* copia = vk::make<punto_t>();
    copia->x = static_cast<const punto_t*>(elemento)->x;
    return copia;
}

punto_t* punto(int x)
{
    auto* p = vk::make<punto_t>();
    p->x = x;
    return p;
}

// Reads through the pointer without a check: the index must be in range and the slot must not be
// null.
int x_at(ArrPuntero array, uint32_t i)
{
    return static_cast<punto_t*>(arr_GetPunteroConTipo(array, i))->x;
}

TEST_F(Arrays, PointerArraysStartWithEmptySlotsAndGrow)
{
    ArrPuntero array = arr_CreaPunteroConTipo(2, "struct punto_t *");
    EXPECT_EQ(arr_NumElemsPuntero(array), 2u);
    EXPECT_EQ(arr_GetPunteroConTipo(array, 1), nullptr);
    arr_SetPunteroConTipo(array, 0, punto(0), "punto_t*");
    arr_SetPunteroConTipo(array, 1, punto(1));
    // Appending starts at 2 because the two initial slots were filled in place, so the array then
    // holds 0 to 9999.
    for (int i = 2; i < 10000; ++i)
        arr_AppendPunteroConTipo(array, punto(i), "struct punto_t*");
    arr_InsertarPunteroConTipo(array, 0, punto(-1));
    // An index equal to the number of elements is valid for insertion and appends. With the -1 put
    // in front there are 10002 elements, each earlier value one place further on: index 5000 holds
    // 4999.
    arr_InsertarPunteroConTipo(array, arr_NumElemsPuntero(array), punto(10000));
    ASSERT_EQ(arr_NumElemsPuntero(array), 10002u);
    EXPECT_EQ(x_at(array, 0), -1);
    EXPECT_EQ(x_at(array, 5000), 4999);
    EXPECT_EQ(x_at(array, 10001), 10000);

    // The pointer is fetched before the slot is removed, since afterwards the array no longer
    // leads to the record and the test has to destroy it.
    void* quitado = arr_GetPunteroConTipo(array, 0);
    arr_BorrarPuntero(array, 0); // without destroying it
    vk::destroy(reinterpret_cast<punto_t**>(&quitado));
    EXPECT_EQ(x_at(array, 0), 0);

    destroyed = 0;
    arr_DestruyeEstructurasConTipo(&array, destroy_punto);
    EXPECT_EQ(array, nullptr);
    // 10002 records less the one taken out by hand.
    EXPECT_EQ(destroyed, 10001);
    // The first call set the variable to null, and a second call on it must be harmless.
    arr_DestruyeEstructurasConTipo(&array, destroy_punto);
}

TEST_F(Arrays, TypeTagsCompareWithoutStructAndBlanks)
{
    ArrPuntero array = arr_CreaPunteroConTipo(1, "struct punto_t *");
    arr_SetPunteroConTipo(array, 0, punto(5));
    for (const char* tipo : {"struct punto_t *", "punto_t*", " punto_t *", "struct  punto_t*", "struct\tpunto_t *"})
        EXPECT_NE(arr_GetPunteroConTipo(array, 0, tipo), nullptr) << tipo;
    EXPECT_TRUE(take_internal_errors().empty());

    // Each of these differs in more than blanks or the word "struct": another name, one star too
    // many, "struct" with no blank after it, and a missing star.
    for (const char* tipo : {"struct otro_t *", "punto_t**", "structpunto_t*", "punto_t"}) {
        EXPECT_EQ(arr_GetPunteroConTipo(array, 0, tipo), nullptr) << tipo;
        expect_internal_error("type tag");
    }
    punto_t* ajeno = punto(6);
    arr_AppendPunteroConTipo(array, ajeno, "struct otro_t *");
    expect_internal_error("type tag");
    EXPECT_EQ(arr_NumElemsPuntero(array), 1u);
    // The refused append did not take the record over, so it still belongs to the test.
    vk::destroy(&ajeno);

    // An array without a tag checks nothing.
    ArrPuntero libre = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(libre, nullptr, "struct cualquiera_t *");
    EXPECT_EQ(arr_GetPunteroConTipo(libre, 0, "otro_t*"), nullptr);
    EXPECT_TRUE(take_internal_errors().empty());
    arr_DestruyeEstructurasConTipo(&libre, nullptr);
    arr_DestruyeEstructurasConTipo(&array, destroy_punto);
}

TEST_F(Arrays, AnIndexOutOfRangeIsReportedAndReadsNothing)
{
    ArrPuntero array = arr_CreaPunteroConTipo(1);
    EXPECT_EQ(arr_GetPunteroConTipo(array, 1), nullptr);
    expect_internal_error("index 1 < number of elements 1");
    arr_SetPunteroConTipo(array, 7, nullptr);
    expect_internal_error("index 7");
    // Insertion accepts an index up to the number of elements, here 1, so 3 is refused.
    arr_InsertarPunteroConTipo(array, 3, nullptr);
    expect_internal_error("index 3");
    arr_BorrarPuntero(array, 1);
    expect_internal_error("index 1");
    // Reducing cannot make an array longer: 2 is more than the one element present.
    arr_ReduceTamanyoEstructurasConTipo(array, 2, nullptr);
    expect_internal_error("num_elementos");
    arr_DestruyeEstructurasConTipo(&array, nullptr);

    ArrULong ulongs = arr_CreaULong(2);
    EXPECT_EQ(arr_GetULong(ulongs, 2), 0u);
    expect_internal_error("index 2");
    // VK_NINGUNO is what a search returns when it finds nothing, so using that result unchecked as
    // an index must be reported too.
    arr_SetULong(ulongs, VK_NINGUNO, 1);
    expect_internal_error("index");
    arr_DestruyeULong(&ulongs);

    ArrCADENA_u textos = arr_CreaCADENA_u(0);
    EXPECT_EQ(arr_GetCADENA_u(textos, 0), nullptr);
    expect_internal_error("index 0");
    arr_DestruyeCADENA_u(&textos);
}

TEST_F(Arrays, CopyConcatenateAndReduce)
{
    ArrPuntero array = arr_CreaPunteroConTipo(0, "punto_t*");
    for (int i = 0; i < 3; ++i)
        arr_AppendPunteroConTipo(array, punto(i));
    ArrPuntero copia = arr_CopiaEstructurasConTipo(array, copy_punto);
    ASSERT_EQ(arr_NumElemsPuntero(copia), 3u);
    EXPECT_NE(arr_GetPunteroConTipo(copia, 2), arr_GetPunteroConTipo(array, 2));
    EXPECT_EQ(x_at(copia, 2), 2);
    EXPECT_EQ(arr_GetPunteroConTipo(copia, 0, "struct otro_t *"), nullptr); // keeps the tag
    expect_internal_error("type tag");

    // With the same array as source and destination, only the three elements present at the start
    // may be copied, or the loop would chase its own growing end. The values become 0, 1, 2, 0, 1,
    // 2.
    arr_ConcatenaEstructurasConTipo(copia, copia, copy_punto, "test", __LINE__); // onto itself
    ASSERT_EQ(arr_NumElemsPuntero(copia), 6u);
    EXPECT_EQ(x_at(copia, 5), 2);

    ArrPuntero otro = arr_CreaPunteroConTipo(0, "otro_t*");
    // Different tags refuse the whole call with a single error, not one for each of the three
    // elements, and the error carries the module name passed in.
    arr_ConcatenaEstructurasConTipo(otro, array, nullptr, "pnlstbt", 77);
    const auto errores = take_internal_errors();
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].modulo, "pnlstbt");
    EXPECT_EQ(arr_NumElemsPuntero(otro), 0u);

    destroyed = 0;
    // The elements from index 2 on are destroyed, four of the six, and the first two stay as they
    // were.
    arr_ReduceTamanyoEstructurasConTipo(copia, 2, destroy_punto);
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(arr_NumElemsPuntero(copia), 2u);
    EXPECT_EQ(x_at(copia, 1), 1);

    arr_DestruyeEstructurasConTipo(&otro, nullptr);
    arr_DestruyeEstructurasConTipo(&copia, destroy_punto);
    arr_DestruyeEstructurasConTipo(&array, destroy_punto);
}

TEST_F(Arrays, AnArrayOfArraysDestroysEveryRecord)
{
    ArrPuntero filas = arr_CreaPunteroConTipo(0, "ArrPuntero_t*");
    for (int f = 0; f < 3; ++f) {
        ArrPuntero fila = arr_CreaPunteroConTipo(0, "punto_t*");
        // The rows hold one, two and three records, so six calls are expected below: the callback
        // runs for the records and not for the rows.
        for (int c = 0; c <= f; ++c)
            arr_AppendPunteroConTipo(fila, punto(c));
        arr_AppendPunteroConTipo(filas, fila);
    }
    destroyed = 0;
    arr_DestruyeEstructurasArrayConTipo(&filas, destroy_punto);
    EXPECT_EQ(filas, nullptr);
    EXPECT_EQ(destroyed, 6);
}

TEST_F(Arrays, ScalarArraysStartAtZero)
{
    ArrBool bools = arr_CreaBOOL(3);
    ArrULong ulongs = arr_CreaULong(3);
    ArrDouble doubles = arr_CreaDouble(3);
    EXPECT_EQ(arr_NumElemsBOOL(bools), 3u);
    EXPECT_EQ(arr_NumElemsULong(ulongs), 3u);
    EXPECT_EQ(arr_NumElemsDouble(doubles), 3u);
    EXPECT_EQ(arr_GetBOOL(bools, 2), FALSO);
    EXPECT_EQ(arr_GetULong(ulongs, 2), 0u);
    EXPECT_EQ(arr_GetDouble(doubles, 2), 0.0);
    arr_SetBOOL(bools, 1, CIERTO);
    arr_SetULong(ulongs, 1, 0xFFFFFFFFu);
    arr_SetDouble(doubles, 1, -2.5);
    EXPECT_EQ(arr_GetBOOL(bools, 1), CIERTO);
    EXPECT_EQ(arr_GetULong(ulongs, 1), 0xFFFFFFFFu);
    EXPECT_EQ(arr_GetDouble(doubles, 1), -2.5);
    arr_DestruyeBOOL(&bools);
    arr_DestruyeULong(&ulongs);
    arr_DestruyeDouble(&doubles);
    EXPECT_EQ(bools, nullptr);
    EXPECT_EQ(ulongs, nullptr);
    EXPECT_EQ(doubles, nullptr);
}

TEST_F(Arrays, TextArraysOwnCopies)
{
    // A writable buffer, so that changing it after the calls shows whether the array kept copies
    // or the caller's pointer.
    WCHAR fuente[] = u"uno";
    ArrCADENA_u textos = arr_CreaCADENA_u(1);
    EXPECT_EQ(arr_GetCADENA_u(textos, 0), nullptr);
    arr_SetCADENA_u(textos, 0, fuente);
    arr_AppendCADENA_u(textos, fuente);
    fuente[0] = u'U';
    EXPECT_EQ(std::u16string(arr_GetCADENA_u(textos, 0)), u"uno");
    // The argument is the very text the slot holds, so releasing the old text before copying the
    // new one would read freed memory.
    arr_SetCADENA_u(textos, 0, arr_GetCADENA_u(textos, 0)); // its own text again
    // Null empties the slot but does not remove it: the array still has two elements.
    arr_SetCADENA_u(textos, 1, nullptr);
    EXPECT_EQ(std::u16string(arr_GetCADENA_u(textos, 0)), u"uno");
    EXPECT_EQ(arr_GetCADENA_u(textos, 1), nullptr);
    EXPECT_EQ(arr_NumElemsCADENA_u(textos), 2u);
    arr_DestruyeCADENA_u(&textos);
    EXPECT_EQ(textos, nullptr);

    char ansi[] = "dos";
    ArrCADENA cadenas = arr_CreaCADENA(0);
    arr_AppendCADENA(cadenas, ansi);
    ansi[0] = 'D';
    arr_SetCADENA(cadenas, 0, arr_GetCADENA(cadenas, 0));
    EXPECT_STREQ(arr_GetCADENA(cadenas, 0), "dos");
    arr_DestruyeCADENA(&cadenas);
    EXPECT_EQ(cadenas, nullptr);
}

TEST_F(Arrays, SearchingIgnoresCaseBeyondAscii)
{
    ArrCADENA cadenas = arr_CreaCADENA(0);
    // "Árbol" stands at 0 and again at 4, so the starting index decides which one is found. The
    // start itself is included: from 0 the answer is 0, from 1 it is 4, and from 5 there is none.
    for (const char* t : {"Árbol", "ЁЛКА", "straße", "ÇAĞRI", "Árbol", "ΣΟΦΊΑ", "ȘTIRE"})
        arr_AppendCADENA(cadenas, t);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "áRBOL"), 0u);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 1, "ÁRBOL"), 4u);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 5, "árbol"), VK_NINGUNO);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "ёлка"), 1u);
    // The capital sharp s matches the small one as a single letter.
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "STRAẞE"), 2u);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "çağri"), 3u);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "σοφία"), 5u);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "știre"), 6u);
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 0, "arbol"), VK_NINGUNO); // accents still count
    EXPECT_EQ(arr_BuscarSiguienteMayMinCADENA(cadenas, 99, "Árbol"), VK_NINGUNO);
    arr_DestruyeCADENA(&cadenas);
}

} // namespace
