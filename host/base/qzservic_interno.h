// How the services library speaks with the service manager's client: the
// argument vectors it hands over and the reading of what the client prints.
// Pure functions, so that they can be checked without a service manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vk_host::servicios {

/// One service as the client describes it.
struct Servicio
{
    std::string nombre, descripcion, ruta;
    uint32_t estado = 0; // vk_estado_servicio
};

/// The client's name, as the argument vectors start with it.
inline constexpr const char* cliente = "systemctl";

/// Lists the loaded services, one per line, name first.
std::vector<std::string> argumentos_lista();
/// Describes the services named, as blocks of property lines.
std::vector<std::string> argumentos_detalles(const std::vector<std::string>& nombres);
/// Acts on one service (vk_orden_servicio); empty for an unknown order.
std::vector<std::string> argumentos_orden(uint32_t orden, const std::string& nombre);

/// The service names of a listing, in its order.
std::vector<std::string> nombres_de_lista(const std::string& salida);
/// The services of a description, sorted by name.
std::vector<Servicio> interpreta_detalles(const std::string& salida);
/// The state (vk_estado_servicio) of a service from its activity, sub-state
/// and freezer state as the client names them.
uint32_t estado_de(const std::string& activo, const std::string& subestado, const std::string& congelado);

} // namespace vk_host::servicios
