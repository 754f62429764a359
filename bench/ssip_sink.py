#!/usr/bin/env python3
"""A speech server for the measurements: answers SSIP on a Unix socket, says nothing.

    ssip_sink.py SOCKET

Answers each command as speech-dispatcher does (2xx), takes the text after
SPEAK up to its closing dot, and counts the sentences on standard error when
the client leaves. Runs until killed. Python's own library only.
"""
import os
import socket
import sys


def serve(client):
    buffer = b''
    speaking = False
    sentences = 0
    while True:
        data = client.recv(4096)
        if not data:
            return sentences
        buffer += data
        while b'\r\n' in buffer:
            line, buffer = buffer.split(b'\r\n', 1)
            if speaking:
                if line == b'.':
                    speaking = False
                    sentences += 1
                    client.sendall(b'225-%d\r\n225 OK MESSAGE QUEUED\r\n' % sentences)
                continue
            command = line.upper()
            if command == b'SPEAK':
                speaking = True
                client.sendall(b'230 OK RECEIVING DATA\r\n')
            elif command.startswith(b'QUIT'):
                client.sendall(b'231 HAPPY HACKING\r\n')
            else:
                client.sendall(b'200 OK\r\n')


def main():
    path = sys.argv[1]
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    while True:
        client, _ = server.accept()
        with client:
            print(f'ssip_sink: {serve(client)} sentences', file=sys.stderr)


if __name__ == '__main__':
    main()
