// Gives every page of an Ogg file one fixed stream serial number, its
// checksum made again: an encoder picks the serial at random, and the
// site's files are to be the same bytes from one build to the next.
//   node web/tools/ogg_serial.mjs FILE...
import {readFileSync, renameSync, writeFileSync} from 'node:fs';

const kSerial = 0x546f6272;  // "Tobr"

// Ogg's CRC-32: polynomial 0x04c11db7, most significant bit first, no
// reflection, starting at 0.
const table = new Uint32Array(256);
for (let i = 0; i < 256; ++i) {
  let crc = i << 24;
  for (let bit = 0; bit < 8; ++bit) crc = crc & 0x80000000 ? (crc << 1) ^ 0x04c11db7 : crc << 1;
  table[i] = crc >>> 0;
}
const crcOf = (bytes) => bytes.reduce((crc, byte) => ((crc << 8) ^ table[((crc >>> 24) ^ byte) & 0xff]) >>> 0, 0);

for (const file of process.argv.slice(2)) {
  const bytes = readFileSync(file);
  let at = 0;
  while (at < bytes.length) {
    if (bytes.toString('latin1', at, at + 4) !== 'OggS' || at + 27 > bytes.length) {
      throw new Error(`${file}: no Ogg page at byte ${at}`);
    }
    const segments = bytes[at + 26];
    let size = 27 + segments;
    for (let i = 0; i < segments; ++i) size += bytes[at + 27 + i];
    if (at + size > bytes.length) throw new Error(`${file}: the page at byte ${at} is cut off`);
    const page = bytes.subarray(at, at + size);
    page.writeUInt32LE(kSerial, 14);
    page.writeUInt32LE(0, 22);
    page.writeUInt32LE(crcOf(page), 22);
    at += size;
  }
  writeFileSync(file + '.part', bytes);
  renameSync(file + '.part', file);
}
