// The macros of vr.h, for the tools that write them into a file and take them out again.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// clang-format off
#define VR_MACROS(X)                                                                              \
  X(ReturnBool, "RETURN_BOOL")     X(ReturnChar, "RETURN_CHAR")                                   \
  X(ReturnDouble, "RETURN_DOUBLE") X(ReturnFloat, "RETURN_FLOAT")                                 \
  X(ReturnInt, "RETURN_INT")       X(ReturnLong, "RETURN_LONG")                                   \
  X(ReturnPtr, "RETURN_PTR")       X(ReturnString, "RETURN_STRING")                               \
  X(ReturnUint, "RETURN_UINT")     X(ReturnUlong, "RETURN_ULONG")   X(ReturnVoid, "RETURN_VOID")  \
  X(Clear, "VR_CLEAR")             X(Disable, "VR_DISABLE")         X(Dump, "VR_DUMP")            \
  X(Init, "VR_INIT")               X(Name, "VR_NAME")                                             \
  X(Off, "VR_OFF")                 X(On, "VR_ON")                   X(Parse, "VR_PARSE")          \
  X(Stat, "STAT")                  X(StatB, "STATB")                X(StatX, "STATX")             \
  X(Tick, "TICK")                  X(TickB, "TICKB")                                              \
  X(TickN, "TICKN")                X(TickX, "TICKX")                                              \
  X(Trace, "TRACE")                X(TraceB, "TRACEB")                                            \
  X(TraceN, "TRACEN")              X(TraceX, "TRACEX")                                            \
  X(TraceP, "TRACEP")              X(TracePB, "TRACEPB")                                          \
  X(TracePN, "TRACEPN")            X(TracePX, "TRACEPX")
// clang-format on

#define VR_ENUMERATOR(code, name) k##code,
#define VR_SPELLING(code, name) std::string_view{name},
enum class Macro { VR_MACROS(VR_ENUMERATOR) };
inline constexpr std::array tool_names{VR_MACROS(VR_SPELLING)};
#undef VR_SPELLING
#undef VR_ENUMERATOR
#undef VR_MACROS

/// The line that `vrins -i` adds and `vrstrip -i` drops.
constexpr std::string_view kHeaderLine = "#include \"vr.h\"\n";

/// Defined once the header has been read.
constexpr std::string_view kHeaderGuard = "VR_H";

/// What each macro is called in this run: its own name, until a synonym file gives it another.
class MacroNames {
 public:
  MacroNames() {
    for (std::size_t index = 0; index < tool_names.size(); ++index) {
      rename(static_cast<Macro>(index), tool_names[index]);
    }
  }

  std::string_view operator[](Macro macro) const { return names_[static_cast<std::size_t>(macro)]; }

  /// The first of the candidates that is called `name`, which must not be empty.
  [[nodiscard]] std::optional<Macro> find(std::span<const Macro> candidates,
                                          std::string_view name) const {
    if (!initials_[initial(name)]) return std::nullopt;
    for (const Macro macro : candidates) {
      if ((*this)[macro] == name) return macro;
    }
    return std::nullopt;
  }

  void rename(Macro macro, std::string_view name) {
    names_[static_cast<std::size_t>(macro)] = name;
    initials_.set(initial(name));
  }

 private:
  static std::size_t initial(std::string_view name) { return static_cast<unsigned char>(name[0]); }

  std::array<std::string, tool_names.size()> names_;
  std::bitset<256> initials_;  // turns most identifiers away without a comparison
};
