# The stored form of a settings record, worked out in the shell for the
# end-to-end tests of both builds.

# settings_bytes LINE...: prints the stored form of the settings record
# made of LINEs: each character as four upper-case hex digits of 0xFFFF
# minus its code, all joined, the whole reversed, in UTF-16LE.
settings_bytes() {
  local text="" line hex="" stored="" code k
  for line in "$@"; do text+="${text:+$'\r\n'}$line"; done
  for ((k = 0; k < ${#text}; k++)); do
    printf -v code '%d' "'${text:k:1}"
    printf -v hex '%s%04X' "$hex" $((0xFFFF - code))
  done
  for ((k = ${#hex} - 1; k >= 0; k--)); do stored+=${hex:k:1}; done
  for ((k = 0; k < ${#stored}; k++)); do printf '%s\0' "${stored:k:1}"; done
}
