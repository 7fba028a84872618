// Callback objects.
#include "tests/driver/fixture.h"

#include "platform/qzarmem.h"
#include "platform/rellamo.h"
#include "support/handler.h"

namespace {

// Runs small functions through callback objects and looks at the traces they leave: arguments
// stored in a structure, a flag returned, a count of runs. Each test builds a callback, launches
// it with or without a datum, compares what the function received or gave back, and destroys the
// callback through its pointer's address. The run counter is shared by the last two tests, so both
// set it to zero first.
class Callbacks : public vktest::Fixture
{
};

struct Llamada
{
    void* dato = nullptr;
    uint32_t valor = 0;
    int veces = 0;
};

void* record(void* dato, Llamada* llamada, uint32_t valor)
{
    llamada->dato = dato;
    llamada->valor = valor;
    ++llamada->veces;
    return dato;
}

// The datum is dereferenced at once, so a launch must supply one here, and the divisor must not be
// zero. With divisor 2, 8 leaves 0 and gives CIERTO; 7 leaves 1 and gives FALSO.
qzbool is_even(void* dato, uint32_t divisor)
{
    return *static_cast<const uint32_t*>(dato) % divisor == 0 ? CIERTO : FALSO;
}

int runs = 0;

void* no_parameters(bloque_parametros_t* bloque)
{
    ++runs;
    return const_cast<uint8_t*>(qzarspy_bloque_bytes(bloque));
}

TEST_F(Callbacks, TheDatumTakesTheFirstValueForOneLaunchOnly)
{
    Llamada llamada;
    int objeto = 0;
    // The null first value holds the place that the datum fills at launch.
    callback_t* cb = vk::callback<record>(nullptr, &llamada, 17u);

    EXPECT_EQ(callback_nousar_lanza_puntero_dato(cb, &objeto), &objeto);
    EXPECT_EQ(llamada.dato, &objeto);
    EXPECT_EQ(llamada.valor, 17u);

    // The block is as it was built: the datum does not stay in it.
    EXPECT_EQ(callback_nousar_lanza_puntero(cb), nullptr);
    EXPECT_EQ(llamada.dato, nullptr);

    callback_nousar_lanza_void_dato(cb, &llamada);
    EXPECT_EQ(llamada.dato, &llamada);
    callback_nousar_lanza_void(cb);
    EXPECT_EQ(llamada.veces, 4);

    callback_nousar_destruye(&cb);
    EXPECT_EQ(cb, nullptr);
    callback_nousar_destruye(&cb);
}

TEST_F(Callbacks, ABooleanResultComesBack)
{
    callback_t* cb = vk::callback<is_even>(nullptr, 2u);
    uint32_t ocho = 8, siete = 7;
    EXPECT_EQ(callback_nousar_lanza_qzbool_dato(cb, &ocho), CIERTO);
    EXPECT_EQ(callback_nousar_lanza_qzbool_dato(cb, &siete), FALSO);
    callback_nousar_destruye(&cb);
}

TEST_F(Callbacks, AFunctionWithoutBlockGetsTheDatumAlone)
{
    runs = 0;
    int objeto = 0;
    callback_t* cb = callback_nousar_crea(no_parameters, nullptr);
    EXPECT_EQ(callback_nousar_lanza_puntero(cb), nullptr);
    EXPECT_NE(callback_nousar_lanza_puntero_dato(cb, &objeto), nullptr);
    EXPECT_EQ(runs, 2);
    callback_nousar_destruye(&cb);
}

TEST_F(Callbacks, ABlockTooShortForTheDatumIsReportedAndNotRun)
{
    runs = 0;
    // A single 4-byte value has no room for an 8-byte pointer, so the launch is refused before the
    // counter can move.
    callback_t* cb = callback_nousar_crea(no_parameters, qzarspy_parametro(1, 4, 1u));
    callback_nousar_lanza_void_dato(cb, &runs);
    expect_internal_error("tamanyo");
    EXPECT_EQ(runs, 0);
    callback_nousar_destruye(&cb);

    // Without a function the block handed over is freed all the same.
    EXPECT_EQ(callback_nousar_crea(nullptr, qzarspy_parametro(1, 4, 1u)), nullptr);
    expect_internal_error("funcion");
}

} // namespace
