// The program's files on the page, in place of a whole file system: the few
// files the page fetched (the font), read-only, in the page's own folder.
// The program opens, inspects, reads and closes them as on the desktop; every
// other name is not there. Setting up the runtime's general file system cost
// a new page more time than drawing the game's first picture.
//
// The runtime writes each of these functions into kwibo.js as the text it is
// (Function.prototype.toString), named by its key: they are written as
// `key: function(...)`, which that takes, not as methods or arrows.
'use strict';

mergeInto(LibraryManager.library, {
  $KwiboFiles: {
    // The folder relative names are found in, without a trailing slash ('' is /).
    folder: '',
    // Full name: bytes (a Uint8Array).
    files: {},
    // Descriptor: bytes, for the files open now.
    opened: {},
    nextDescriptor: 3,
    // The file by the name the program used, or undefined.
    find: function(name) {
      const full = name.charAt(0) === '/' ? name : KwiboFiles.folder + '/' + name;
      return Object.prototype.hasOwnProperty.call(KwiboFiles.files, full) ? KwiboFiles.files[full] :
                                                                            undefined;
    },
    // struct stat of a regular, read-only file of that many bytes.
    writeStatus: function(bytes, address) {
      HEAPU8.fill(0, address, address + 88);
      HEAP32[(address + 12) >> 2] = 0x8000 | 0x124;  // S_IFREG, r--r--r--
      HEAP32[(address + 16) >> 2] = 1;               // one link
      HEAP32[(address + 40) >> 2] = bytes.length;    // the size, low word
      HEAP32[(address + 48) >> 2] = 4096;            // block size
      HEAP32[(address + 52) >> 2] = Math.ceil(bytes.length / 512);
    },
  },

  // Called by the page before the program starts: the folder becomes the
  // current one, and holds the file unless its bytes are null (not fetched).
  $KwiboPlaceFile__deps: ['$KwiboFiles'],
  $KwiboPlaceFile: function(folder, name, bytes) {
    KwiboFiles.folder = folder.replace(/\/+$/, '');
    if (bytes) KwiboFiles.files[KwiboFiles.folder + '/' + name] = bytes;
  },

  // Error numbers as the program's C library has them. The page's call
  // comes along with the program's.
  __syscall_open__deps: ['$KwiboFiles', '$KwiboPlaceFile'],
  __syscall_open: function(path, flags, varargs) {
    const bytes = KwiboFiles.find(UTF8ToString(path));
    if (bytes === undefined) return -44;  // ENOENT
    // Reading only: O_WRONLY, O_RDWR, O_CREAT, O_TRUNC and O_APPEND are refused.
    if (flags & (3 | 0x40 | 0x200 | 0x400)) return -2;  // EACCES
    const descriptor = KwiboFiles.nextDescriptor++;
    KwiboFiles.opened[descriptor] = bytes;
    return descriptor;
  },
  __syscall_fstat64__deps: ['$KwiboFiles'],
  __syscall_fstat64: function(descriptor, address) {
    const bytes = KwiboFiles.opened[descriptor];
    if (bytes === undefined) return -8;  // EBADF
    KwiboFiles.writeStatus(bytes, address);
    return 0;
  },
  __syscall_stat64__deps: ['$KwiboFiles'],
  __syscall_stat64: function(path, address) {
    const bytes = KwiboFiles.find(UTF8ToString(path));
    if (bytes === undefined) return -44;
    KwiboFiles.writeStatus(bytes, address);
    return 0;
  },
  __syscall_lstat64__deps: ['__syscall_stat64'],
  __syscall_lstat64: function(path, address) { return ___syscall_stat64(path, address); },
  __syscall_fstatat64__deps: ['__syscall_stat64'],
  __syscall_fstatat64: function(
      folder, path, address, flags) { return ___syscall_stat64(path, address); },
  __syscall_getcwd__deps: ['$KwiboFiles'],
  __syscall_getcwd: function(address, size) {
    const folder = KwiboFiles.folder || '/';
    if (size < lengthBytesUTF8(folder) + 1) return -68;  // ERANGE
    stringToUTF8(folder, address, size);
    return address;
  },
  fd_pread__deps: ['$KwiboFiles'],
  fd_pread: function(descriptor, vectors, count, offsetLow, offsetHigh, done) {
    const bytes = KwiboFiles.opened[descriptor];
    if (bytes === undefined) return 8;                 // EBADF
    if (offsetHigh !== 0 || offsetLow < 0) return 28;  // EINVAL
    let at = offsetLow;
    let total = 0;
    for (let i = 0; i < count; ++i) {
      const address = HEAP32[(vectors + 8 * i) >> 2];
      const length = HEAP32[(vectors + 8 * i + 4) >> 2];
      const part = bytes.subarray(Math.min(at, bytes.length), Math.min(at + length, bytes.length));
      HEAPU8.set(part, address);
      at += part.length;
      total += part.length;
      if (part.length < length) break;
    }
    HEAP32[done >> 2] = total;
    return 0;
  },
  fd_close__deps: ['$KwiboFiles'],
  fd_close: function(descriptor) {
    if (KwiboFiles.opened[descriptor] === undefined) return 8;
    delete KwiboFiles.opened[descriptor];
    return 0;
  },
});
