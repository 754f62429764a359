// eslint over the page (web/) and its browser tests (tests/web/), run by
// tools/check_code.sh from the project's folder: every finding is an error.
import js from '@eslint/js';
import html from 'eslint-plugin-html';
import globals from 'globals';

// What emscripten's runtime (kwibo.js) offers the scripts that run with it.
const kRuntime = {
  Module: 'writable',
  ExitStatus: 'readonly',
  addRunDependency: 'readonly',
  removeRunDependency: 'readonly',
  HEAPU8: 'readonly',
  HEAP32: 'readonly',
  UTF8ToString: 'readonly',
  lengthBytesUTF8: 'readonly',
  stringToUTF8: 'readonly',
  abort: 'readonly',
};

// emcc 3.1.6 (Debian's) minifies the page's scripts with a JavaScript
// optimiser that stops at optional chaining and at a spread in an object
// literal: neither may stand in the code that goes into kwibo.js.
const kNotForEmcc = [
  {selector: 'ChainExpression', message: 'emcc 3.1.6 cannot minify optional chaining'},
  {selector: 'ObjectExpression > SpreadElement', message: 'emcc 3.1.6 cannot minify an object spread'},
];

export default [
  {ignores: ['web/node_modules/**']},
  js.configs.recommended,
  {
    rules: {
      'eqeqeq': 'error',
      'no-var': 'error',
      'prefer-const': 'error',
      'no-unused-vars': ['error', {caughtErrors: 'none'}],
    },
  },
  // The page's parts, passed to emcc as --pre-js: plain scripts that run
  // before the runtime, each one function in strict mode.
  {
    files: ['web/kwibo_*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {...globals.browser, ...kRuntime, KwiboPlaceFile: 'readonly'},
    },
    rules: {'strict': ['error', 'function'], 'no-restricted-syntax': ['error', ...kNotForEmcc]},
  },
  // The program's files: an emscripten library, read by emcc itself, whose
  // functions it writes into kwibo.js by their text.
  {
    files: ['web/kwibo_files.js'],
    languageOptions: {
      globals: {
        ...kRuntime,
        mergeInto: 'readonly',
        LibraryManager: 'readonly',
        KwiboFiles: 'readonly',
        ___syscall_stat64: 'readonly',
      },
    },
    // A system call takes the C library's parameters, used or not.
    rules: {'strict': ['error', 'global'], 'no-unused-vars': ['error', {args: 'none'}]},
  },
  // The speaker's audio worklet: a module of its own, on the sound's thread.
  {
    files: ['web/kwibo_speaker_worklet.js'],
    languageOptions: {sourceType: 'module', globals: globals.audioWorklet},
    rules: {'strict': 'off'},
  },
  {
    files: ['web/service_worker.js'],
    languageOptions: {sourceType: 'script', globals: globals.serviceworker},
    rules: {'strict': ['error', 'global']},
  },
  // index.html's scripts. The first declares Module, the runtime's settings,
  // for the runtime to take, with var: the runtime declares it again with var,
  // which would be an error beside a let or const.
  {
    files: ['web/*.html'],
    plugins: {html},
    languageOptions: {
      sourceType: 'script',
      globals: {...globals.browser, abort: kRuntime.abort},
    },
    rules: {
      'no-var': 'off',
      'no-unused-vars': ['error', {varsIgnorePattern: '^Module$'}],
      'strict': ['error', 'global'],
    },
  },
  // The browser tests: modules under node whose page.evaluate functions run in
  // the page, so both sets of names are known.
  {
    files: ['tests/web/**/*.mjs'],
    languageOptions: {sourceType: 'module', globals: {...globals.node, ...globals.browser}},
  },
  // Put into every page the tests open, before its own scripts.
  {
    files: ['tests/web/support/record_sound.js'],
    languageOptions: {sourceType: 'script', globals: globals.browser},
  },
];
