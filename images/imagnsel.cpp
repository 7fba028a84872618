// Optional-image values: construction, copy, comparison and storage.
#include "support/check.h"
#include "support/memory.h"

#include "vormika/imagnsel.h"

#include "platform/velkit/imagen.h"

// Holds a choice of picture: none, a predefined one that the caller supplies when it is shown, or
// a user picture kept in a record the value owns. Operations on an existing value run valido
// first, and new values come from crea, which copies the record it is given. Functions that make
// or read a record just to pass it to crea therefore destroy it afterwards.
VK_MODULO("imagnsel (VORMIKA.DLL)")

VK_TYPE_TAG(imagnsel_t);

namespace {

constexpr uint8_t version_actual = 0;

// The invariant every operation checks.
bool valido(const imagnsel_t* imagnsel)
{
    REQUIRE_NOT_NULL_OR(imagnsel, false);
    switch (imagnsel->tipo) {
    case imagnsel_tipo::ninguna:
    case imagnsel_tipo::predefinida: return true;
    // Only the user kind needs a record; the other two are valid with or without one.
    case imagnsel_tipo::usuario: REQUIRE_NOT_NULL_OR(imagnsel->imagnfic, false); return true;
    default: REPORT_UNHANDLED(); return false;
    }
}

imagnsel_t* crea(uint32_t tipo, const imagnfic_t* registro)
{
    auto* imagnsel = vk::make<imagnsel_t>();
    imagnsel->tipo = tipo;
    imagnsel->imagnfic = registro != nullptr ? imagnfic_copia(registro) : nullptr;
    // A kind the value cannot hold (read from a damaged stream) is reported
    // and becomes "none", so that the value the caller gets is sound.
    if (!valido(imagnsel))
        imagnsel->tipo = imagnsel_tipo::ninguna;
    return imagnsel;
}

void graba_registro(const void* registro, qzarsave_flujo_t flujo)
{
    imagnfic_graba(static_cast<const imagnfic_t*>(registro), flujo);
}

void* lee_registro(qzarsave_flujo_t flujo)
{
    return imagnfic_lee(flujo);
}

} // namespace

imagnsel_t* imagnsel_crea_por_defecto()
{
    return crea(imagnsel_tipo::predefinida, nullptr);
}

// The value ends up with its own copy of the record, so the temporary one is destroyed here.
imagnsel_t* imagnsel_crea_por_defecto_con_imagen(Imagen_t* imagen)
{
    imagnfic_t* registro = imagnfic_crea_imagen(imagen);
    imagnsel_t* imagnsel = crea(imagnsel_tipo::usuario, registro);
    imagnfic_destruye(&registro);
    return imagnsel;
}

imagnsel_t* imagnsel_copia(const imagnsel_t* imagnsel)
{
    if (!valido(imagnsel))
        return nullptr;
    return crea(imagnsel->tipo, imagnsel->imagnfic);
}

void imagnsel_destruye(imagnsel_t** imagnsel)
{
    REQUIRE_NOT_NULL(imagnsel);
    // Called for its report alone: the result is ignored, so that a value of an unknown kind is
    // still released.
    valido(*imagnsel);
    if (*imagnsel == nullptr)
        return;
    imagnfic_destruye(&(*imagnsel)->imagnfic);
    vk::destroy(imagnsel);
}

qzbool imagnsel_iguales(const imagnsel_t* a, const imagnsel_t* b)
{
    if (!valido(a) || !valido(b))
        return FALSO;
    if (a->tipo != b->tipo)
        return FALSO;
    // Without user pictures, equal kinds are enough.
    if (a->tipo != imagnsel_tipo::usuario)
        return CIERTO;
    return imagnfic_iguales(a->imagnfic, b->imagnfic);
}

qzbool imagnsel_se_muestra_imagen(const imagnsel_t* imagnsel)
{
    if (!valido(imagnsel))
        return FALSO;
    return imagnsel->tipo != imagnsel_tipo::ninguna ? CIERTO : FALSO;
}

// Returns a copy for either kind that has a picture, so the predefined one stays with its owner.
// The kind "none" is reported as an error here; imagnsel_se_muestra_imagen tells beforehand
// whether there is a picture.
Imagen_t* imagnsel_imagen_a_mostrar(const imagnsel_t* imagnsel, Imagen_t* imagen_predefinida)
{
    if (!valido(imagnsel))
        return nullptr;
    switch (imagnsel->tipo) {
    case imagnsel_tipo::predefinida: return imagen_copia(imagen_predefinida);
    case imagnsel_tipo::usuario: return imagnfic_imagen_copia(imagnsel->imagnfic);
    default: REPORT_UNHANDLED(); return nullptr;
    }
}

void imagnsel_graba(const imagnsel_t* imagnsel, qzarsave_flujo_t flujo)
{
    if (!valido(imagnsel))
        return;
    // Version, kind, optional record: imagnsel_lee reads them back in this same order, so both
    // must change together.
    qzarsave_graba_uchar(version_actual, flujo);
    qzarsave_graba_ushort(static_cast<uint16_t>(imagnsel->tipo), flujo);
    qzarsave_graba_estructura_opcional2(imagnsel->imagnfic, flujo, &graba_registro);
}

imagnsel_t* imagnsel_lee(qzarsave_flujo_t flujo)
{
    const uint8_t version = qzarsave_lee_uchar(flujo);
    if (version != version_actual)
        error_interno("version == 0", vk_modulo, __LINE__, 0);
    const uint32_t tipo = qzarsave_lee_ushort(flujo);
    // Read whatever the kind, as imagnsel_graba writes this part for each of them. A user kind
    // that comes without a record turns into "none" in crea.
    auto* registro = static_cast<imagnfic_t*>(qzarsave_lee_estructura_opcional2(flujo, &lee_registro));
    imagnsel_t* imagnsel = crea(tipo, registro);
    imagnfic_destruye(&registro);
    return imagnsel;
}
