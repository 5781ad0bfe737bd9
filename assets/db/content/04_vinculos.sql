-- Each product under its brand.
INSERT INTO tbCategoriaProduto (cd_categoria, cd_produto) VALUES
    (1901, 101),
    (1901, 102),
    (1901, 103),
    (1901, 104),
    (1901, 105),
    (1901, 106),
    (1901, 107),
    (1902, 108),
    (1902, 109),
    (1903, 110),
    (1903, 111),
    (1903, 112),
    (1903, 113),
    (1904, 114),
    (1904, 115),
    (1904, 116),
    (1905, 117),
    (1905, 118),
    (1906, 119),
    (1906, 120),
    (1906, 121),
    (1907, 122),
    (1907, 123),
    (1907, 124),
    (1908, 125),
    (1908, 126),
    (1908, 127),
    (1908, 128),
    (1909, 150),
    (1909, 151),
    (1908, 152);

-- Products per clinical situation. 'C': the calculator's list, in the order of nu_ordem (the
-- usual first choice on top); 'P': the catalogue's list, shown by name.
-- Desnutrição Proteico-Calórica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (103, 1, 'C', 1),
    (108, 1, 'C', 2),
    (106, 1, 'C', 3),
    (105, 1, 'C', 4),
    (102, 1, 'C', 5),
    (103, 1, 'P', 0),
    (106, 1, 'P', 0),
    (108, 1, 'P', 0),
    (125, 1, 'P', 0),
    (126, 1, 'P', 0),
    (113, 1, 'P', 0);
-- Diabetes Mellitus e Hiperglicemia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (114, 2, 'C', 1),
    (115, 2, 'C', 2),
    (114, 2, 'P', 0),
    (115, 2, 'P', 0),
    (116, 2, 'P', 0);
-- Doença Renal Crônica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (117, 3, 'C', 1),
    (118, 3, 'C', 2),
    (117, 3, 'P', 0),
    (118, 3, 'P', 0);
-- Paciente Crítico em UTI
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (111, 4, 'C', 1),
    (110, 4, 'C', 2),
    (120, 4, 'C', 3),
    (119, 4, 'C', 4),
    (123, 4, 'C', 5),
    (111, 4, 'P', 0),
    (110, 4, 'P', 0),
    (119, 4, 'P', 0),
    (120, 4, 'P', 0),
    (123, 4, 'P', 0);
-- Lesão por Pressão e Feridas
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (112, 5, 'C', 1),
    (110, 5, 'C', 2),
    (112, 5, 'P', 0),
    (110, 5, 'P', 0),
    (113, 5, 'P', 0);
-- Oncologia e Caquexia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (103, 6, 'C', 1),
    (108, 6, 'C', 2),
    (122, 6, 'C', 3),
    (124, 6, 'P', 0),
    (126, 6, 'P', 0),
    (125, 6, 'P', 0),
    (122, 6, 'P', 0);
-- Cirurgia de Grande Porte
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (122, 7, 'C', 1),
    (119, 7, 'C', 2),
    (101, 7, 'C', 3),
    (122, 7, 'P', 0),
    (124, 7, 'P', 0),
    (113, 7, 'P', 0);
-- Disfagia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (128, 8, 'P', 0),
    (126, 8, 'P', 0),
    (125, 8, 'P', 0);
-- Idoso Frágil e Sarcopenia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (127, 9, 'P', 0),
    (113, 9, 'P', 0),
    (125, 9, 'P', 0);
-- Síndromes de Má Absorção
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (119, 10, 'C', 1),
    (120, 10, 'C', 2),
    (121, 10, 'C', 3),
    (119, 10, 'P', 0),
    (120, 10, 'P', 0),
    (121, 10, 'P', 0);
-- Doença Pulmonar Obstrutiva Crônica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (107, 11, 'C', 1),
    (108, 11, 'C', 2),
    (107, 11, 'P', 0),
    (125, 11, 'P', 0);
-- Insuficiência Cardíaca e Restrição Hídrica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (108, 12, 'C', 1),
    (109, 12, 'C', 2),
    (103, 12, 'C', 3);
-- Terapia Nutricional de Manutenção
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (101, 13, 'C', 1),
    (104, 13, 'C', 2),
    (102, 13, 'C', 3),
    (105, 13, 'C', 4),
    (150, 13, 'C', 5),
    (101, 13, 'P', 0),
    (102, 13, 'P', 0),
    (104, 13, 'P', 0),
    (105, 13, 'P', 0),
    (106, 13, 'P', 0),
    (151, 13, 'P', 0);
