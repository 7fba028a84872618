// Types shared by every library of the platform: the fixed-width scalars of
// the interface, the opaque handles of the toolkit and the records that cross
// the boundary by layout (messages, icons).
#pragma once

#include <cstddef>
#include <cstdint>

using WCHAR = char16_t;

/// The 16-bit boolean of the whole system. Many flags count only when they
/// hold exactly CIERTO.
using qzbool = uint16_t;
inline constexpr qzbool CIERTO = 1;
inline constexpr qzbool FALSO = 0;

/// "None" for indices, "automatic" for positions and "no limit" for counts.
inline constexpr uint32_t VK_NINGUNO = 0xFFFFFFFFu;
/// "No limit" for 16-bit pixel widths.
inline constexpr uint16_t VK_SIN_LIMITE_16 = 0xFFFFu;

// Opaque handles of the toolkit. The library never looks inside them.
struct Componente_t;
struct Panel_t;
struct Disposicion_t;
struct Dialogo_t;
struct Imagen_t;
struct Evento_t;
struct Receptor_t;
struct StText_t;
struct Boton_t;
struct Check_t;
struct EditText_t;
struct EditULong_t;
struct EditUShort_t;
struct EditDouble_t;
/// The units library's unit edit (qzudconf.h).
struct Editud2_t;
struct DatoAsociado_t;

// Receivers of every kind share one handle type; the aliases keep the names
// the interface speaks of.
using ReceptorAccion_t = Receptor_t;
using ReceptorComp_t = Receptor_t;
using ReceptorItemSel_t = Receptor_t;
using ReceptorTecla_t = Receptor_t;
using ReceptorRaton_t = Receptor_t;
using ReceptorFichero_t = Receptor_t;
using ReceptorDibujo_t = Receptor_t;

/// A packed block of handler arguments (see qzarmem.h).
struct bloque_parametros_t;

/// Handler forms. Receivers get the event and their block; can-finish checks
/// and callbacks get the block alone.
using vk_func_receptor_t = void (*)(Evento_t* evento, bloque_parametros_t* bloque);
using vk_func_se_puede_finalizar_t = qzbool (*)(bloque_parametros_t* bloque);

/// Destructor of a datum tied to a component: receives the address of the
/// stored pointer, frees the datum and clears the pointer.
using vk_func_destruye_t = void (*)(void** dato);

#pragma pack(push, 1)

/// One localized message: catalogue, line, length of the id prefix, one text
/// per language slot and a null terminator.
inline constexpr size_t VK_NUM_IDIOMAS = 41;
struct registro_mensaje_t
{
    const char* fichero;
    uint32_t linea;
    uint32_t longitud_prefijo;
    const WCHAR* textos[VK_NUM_IDIOMAS];
    const WCHAR* terminador;
};
static_assert(sizeof(registro_mensaje_t) == 8 + 4 + 4 + 8 * VK_NUM_IDIOMAS + 8);

using vk_func_mensaje_t = registro_mensaje_t* (*)(registro_mensaje_t* registro);

/// Where the bytes of one built-in icon file lie.
struct datos_icono_recurso_t
{
    const uint8_t* bytes;
    uint64_t tamanyo;
    uint64_t reservado;
};
static_assert(sizeof(datos_icono_recurso_t) == 24);

/// What an icon builder fills in for the image loader.
struct icono_recurso_t
{
    uint32_t tipo;
    const datos_icono_recurso_t* datos;
};
static_assert(sizeof(icono_recurso_t) == 12);

#pragma pack(pop)

using vk_func_icono_t = const datos_icono_recurso_t* (*)(icono_recurso_t* icono);

/// Language slots of registro_mensaje_t::textos.
namespace vk_idioma {
inline constexpr uint32_t espanol = 0;
inline constexpr uint32_t frances = 1;
inline constexpr uint32_t portugues_brasil = 2;
inline constexpr uint32_t portugues = 3;
inline constexpr uint32_t catalan = 4;
inline constexpr uint32_t italiano = 5;
inline constexpr uint32_t ingles = 8;
inline constexpr uint32_t gallego = 9;
inline constexpr uint32_t bulgaro = 10;
inline constexpr uint32_t rumano = 11;
inline constexpr uint32_t chino = 12;
inline constexpr uint32_t aleman = 13;
inline constexpr uint32_t ruso = 18;
inline constexpr uint32_t checo = 26;
inline constexpr uint32_t croata = 27;
inline constexpr uint32_t tailandes = 25;
inline constexpr uint32_t esloveno = 29;
inline constexpr uint32_t hungaro = 30;
inline constexpr uint32_t polaco = 31;
inline constexpr uint32_t serbio = 32;
inline constexpr uint32_t turco = 33;
inline constexpr uint32_t japones = 39;
} // namespace vk_idioma
